// One element of the scene graph: a place, a size and a tint, with children, actions, timers and
// input listeners.
//
// A node that is removed from the stage stays in memory until the step or input event is over, so
// any callback may remove its own node, its parent or its scene and carry on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Listeners.h"

namespace engine {

class Canvas;

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    ~Node() override;

    // The second half of construction, run by make(); false abandons the node.
    virtual bool init() { return true; }

    // --- The tree. Children are drawn over their parent, by z-order and then in order of adding.

    // Each returns the child, which the parent now holds. A null child is skipped.
    template <class T>
    T* add(Handle<T> child, int zOrder = 0) {
        if (child) adopt(child, zOrder);
        return child.get();
    }
    template <class T>
    T* addAt(Handle<T> child, Vec2 position, int zOrder = 0) {
        if (child) child->setPosition(position);
        return add(std::move(child), zOrder);
    }
    template <class T>
    T* addAt(Handle<T> child, Vec2 position, Vec2 anchor) {
        if (child) child->setAnchor(anchor);
        return addAt(std::move(child), position);
    }

    void removeFromParent();
    void removeChildren();

    Node* parent() const { return parent_; }
    const std::vector<Handle<Node>>& children() const { return children_; }
    int zOrder() const { return zOrder_; }

    // The first direct child that matches, or null.
    Node* childWithTag(int tag) const;
    Node* childNamed(std::string_view name) const;
    template <class T>
    T* childOfType() const {
        for (const Handle<Node>& child : children_) {
            if (auto* match = dynamic_cast<T*>(child.get())) return match;
        }
        return nullptr;
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- Place. The anchor stands at the position; children count from the lower left corner.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    // The content size, before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    // A negative scale mirrors.
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }

    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    // The upright box around the content, in the parent's coordinates.
    Rect bounds() const { return toParent().apply(Rect::of(size_)); }
    bool covers(Vec2 worldPoint) const;

    // --- Looks. Children do not inherit tint or opacity.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so is every ancestor.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

    // The tint, with the opacity as its alpha.
    Color color() const { return color_; }
    void setTint(Color tint) { color_ = tint.withAlpha(color_.a); }
    std::uint8_t opacity() const { return color_.a; }
    virtual void setOpacity(std::uint8_t opacity) { color_.a = opacity; }

    // Outside a clipping node's content, its children are neither drawn nor touched.
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    void drawTree(Canvas& canvas, const Transform& parentToWorld);

    // --- The stage. Actions, timers and touch listeners wait until the node has entered it and
    // freeze while the node is paused; actions and timers end when it leaves.

    bool isOnStage() const { return onStage_; }
    bool isPaused() const { return paused_; }
    bool isActive() const { return onStage_ && !paused_; }
    // Affects this node alone, and children that are added meanwhile.
    void setPaused(bool paused) { paused_ = paused; }

    void run(ActionPtr action, int tag = kNoTag);
    void stopAction(int tag);
    void stopActions();

    // A timer calls a member function that takes the seconds passed, and is known by it:
    //     every<&Role::fire>(0.13f);  ...  cancel<&Role::fire>();
    // Setting a timer that is already running starts it anew. once(0) fires in the next step.
    template <auto Method>
    void everyFrame() {
        startTimer(callbackFor<Method>(Method), 0, true);
    }
    template <auto Method>
    void every(float seconds) {
        startTimer(callbackFor<Method>(Method), seconds, true);
    }
    template <auto Method>
    void once(float seconds) {
        startTimer(callbackFor<Method>(Method), seconds, false);
    }
    template <auto Method>
    void cancel() {
        cancelTimer(callbackFor<Method>(Method));
    }
    void cancelTimers() { cancelTimer(nullptr); }

    // Takes a TouchListener, a TouchBatchListener or a KeyListener. The node owns the result.
    Listener* listen(decltype(Listener::callbacks) callbacks);
    void stopListening(const Listener* listener);
    void stopListening();

protected:
    // An override calls its base: that is where the children enter and leave.
    virtual void onEnter();
    virtual void onExit();

    // Draws the node's own content, whose lower left corner is the origin of `toWorld`.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) {}
    // Where the node is drawn, if that differs from where it stands.
    virtual Transform drawnToParent() const { return toParent(); }

private:
    friend class Director;
    friend class InputRouter;

    template <auto Method, class Owner>
    static Scheduler::Callback callbackFor(void (Owner::*)(float)) {
        return [](Node& node, float seconds) { (static_cast<Owner&>(node).*Method)(seconds); };
    }

    void adopt(Handle<Node> child, int zOrder);
    void startTimer(Scheduler::Callback callback, float interval, bool repeats);
    void cancelTimer(Scheduler::Callback callback);

    // What every step and frame reads comes first, to share a cache line.
    bool onStage_ = false, paused_ = false, visible_ = true, clipsChildren_ = false;
    Vec2 position_, anchor_, scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_;
    Node* parent_ = nullptr;
    std::vector<Handle<Node>> children_;

    // Most nodes have neither, and are spared the search through everybody's.
    bool mayHaveActions_ = false, mayHaveTimers_ = false;
    int zOrder_ = 0, tag_ = kNoTag;
    std::string name_;
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
