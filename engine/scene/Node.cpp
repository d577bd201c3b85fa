/*
 * Keeps the tree of nodes and passes entering and leaving the stage down through it. A parent
 * holds its children by handle, sorted by z-order, and a child points back with a bare pointer.
 * Actions and timers are kept by the shared runner and scheduler, so both onExit() and the
 * destructor end them there.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

template <class Predicate>
Node* firstThat(const std::vector<Handle<Node>>& nodes, Predicate matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : found->get();
}

}  // namespace

Node::~Node() {
    stopActions();
    cancelTimers();
    // A child may be held elsewhere and live on, and its bare pointer would dangle.
    for (const Handle<Node>& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Handle<Node> child, int zOrder) {
    if (!verify(!child->parent_, "the node already has a parent")) return;
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // The upper bound lies behind equals: among z-orders 0, 0, 1 a new 0 goes to index 2.
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_), child);
    if (onStage_) child->onEnter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's handle may be the last one, so another is stored before anything is let go.
    director().releaseLater(Handle(this));
    if (onStage_) onExit();
    // Asked again: leaving the stage runs game code, which may have removed this node already.
    if (Node* parent = std::exchange(parent_, nullptr)) {
        std::erase_if(parent->children_, [this](const auto& child) { return child.get() == this; });
    }
}

// Looks at the list afresh each time, since onExit() may add or remove children.
void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childWithTag(int tag) const {
    return firstThat(children_, [tag](const auto& child) { return child->tag_ == tag; });
}

Node* Node::childNamed(std::string_view name) const {
    return firstThat(children_, [name](const auto& child) { return child->name_ == name; });
}

Transform Node::toParent() const {
    Transform transform = Transform::of(position_, rotation_, scale_);
    // The origin is set back from the position by the turned anchor offset, so the node turns and
    // scales about its anchor.
    transform.origin = position_ - transform.turn(size_.at(anchor_.x, anchor_.y));
    return transform;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

bool Node::covers(Vec2 worldPoint) const {
    return Rect::of(size_).contains(toWorld().inverse().apply(worldPoint));
}

void Node::drawTree(Canvas& canvas, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * drawnToParent();
    draw(canvas, toWorld);
    // Pushed after draw(), so the node's own content is not clipped by it.
    if (clipsChildren_) canvas.pushClip(toWorld.apply(Rect::of(size_)));
    for (const Handle<Node>& child : children_) child->drawTree(canvas, toWorld);
    if (clipsChildren_) canvas.popClip();
}

void Node::onEnter() {
    onStage_ = true;
    // Replaces whatever setPaused() set before the node entered.
    paused_ = parent_ && parent_->paused_;
    // A copy, here and in onExit: a child may add or remove its siblings.
    for (const Handle<Node>& child : std::vector(children_)) {
        // An earlier sibling may have taken this node off the stage or moved the child, and a
        // child added meanwhile has already entered through adopt().
        if (onStage_ && child->parent_ == this && !child->onStage_) child->onEnter();
    }
}

void Node::onExit() {
    onStage_ = false;
    for (const Handle<Node>& child : std::vector(children_)) {
        if (child->parent_ == this && child->onStage_) child->onExit();
    }
    // Comes after the children, so that whatever their onExit() started on this node ends too.
    stopActions();
    cancelTimers();
}

void Node::run(ActionPtr action, int tag) {
    mayHaveActions_ = true;
    actionRunner().start(*this, std::move(action), tag);
}

void Node::stopAction(int tag) {
    if (mayHaveActions_) actionRunner().stop(*this, tag);
}

void Node::stopActions() {
    if (std::exchange(mayHaveActions_, false)) actionRunner().stop(*this, std::nullopt);
}

void Node::startTimer(Scheduler::Callback callback, float interval, bool repeats) {
    // Ends a running timer with the same callback, which is how setting it again starts it anew.
    cancelTimer(callback);
    mayHaveTimers_ = true;
    scheduler().start(*this, callback, interval, repeats);
}

void Node::cancelTimer(Scheduler::Callback callback) {
    if (mayHaveTimers_) scheduler().cancel(*this, callback);
    // Other timers may remain after one is cancelled, so only a null callback, which stands for
    // all, clears the flag.
    if (!callback) mayHaveTimers_ = false;
}

Listener* Node::listen(decltype(Listener::callbacks) callbacks) {
    return listeners_.emplace_back(std::make_shared<Listener>(Listener{std::move(callbacks)}))
        .get();
}

// The mark tells whoever still shares the listener that the node has dropped it.
void Node::stopListening(const Listener* listener) {
    const auto found = std::ranges::find(listeners_, listener, &std::shared_ptr<Listener>::get);
    if (found == listeners_.end()) return;
    (*found)->removed = true;
    listeners_.erase(found);
}

void Node::stopListening() {
    for (const auto& listener : std::exchange(listeners_, {})) listener->removed = true;
}

}  // namespace engine
