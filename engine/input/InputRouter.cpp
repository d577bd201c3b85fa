/*
 * Routes touches and key releases to a scene's listeners and keeps, for each finger that is down,
 * the listeners that claimed it. A landing touch is offered to one listener after another; its
 * later phases go straight to the recorded claims, without a new search of the scene. Touches that
 * nobody swallowed are gathered into one batch for the batch listeners. Callbacks may remove nodes
 * or capture fingers, so the loops run over copies and test each target again before calling it.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>

namespace engine {

template <class Kind>
void InputRouter::collect(Node& node, std::optional<Vec2> point, std::vector<Target>& targets) {
    // Outside a clipping node neither its own listeners nor those of its whole subtree are
    // reached.
    if (point && node.clipsChildren() && !node.covers(*point)) return;

    const auto addOwn = [&](bool beforeChildren) {
        for (const auto& listener : node.listeners_) {
            if (!std::holds_alternative<Kind>(listener->callbacks)) continue;
            const auto* single = std::get_if<TouchListener>(&listener->callbacks);
            // Kinds other than TouchListener have no such flag; they count as false and come after
            // the children.
            if ((single && single->beforeChildren) == beforeChildren) {
                targets.push_back({Handle(&node), listener});
            }
        }
    };
    addOwn(true);
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        collect<Kind>(**child, point, targets);
    }
    addOwn(false);
}

void InputRouter::touch(Node& scene, TouchPhase phase, const Touches& touches) {
    Touches batch;
    for (const Touch& touch : touches) {
        if (phase == TouchPhase::Began ? begin(scene, touch) : follow(phase, touch)) {
            batch.push_back(touch);
        }
    }
    if (batch.empty()) return;

    std::vector<Target> targets;
    collect<TouchBatchListener>(scene, std::nullopt, targets);
    for (const Target& target : targets) {
        if (!target.isListening() || target.node->isPaused()) continue;
        std::get<TouchBatchListener>(target.listener->callbacks).touched(phase, batch);
    }
}

// Offers a landing touch to the listeners until one claims and swallows it. Claims that do not
// swallow add up along the way.
bool InputRouter::begin(Node& scene, const Touch& touch) {
    // The platform never told us that this id was lifted.
    if (findFinger(touch.id) != fingers_.end()) this->touch(scene, TouchPhase::Cancelled, {touch});

    std::vector<Target> targets;
    collect<TouchListener>(scene, touch.location, targets);
    Finger finger{touch};
    for (const Target& target : targets) {
        if (!target.isListening() || target.node->isPaused()) continue;
        const auto& listener = std::get<TouchListener>(target.listener->callbacks);
        if (!listener.began || !listener.began(touch)) continue;
        finger.claims.push_back(target);
        finger.swallowed = listener.swallows;
        if (finger.swallowed) break;
    }
    // Recorded even without a claim, since follow drops fingers it does not know and the batch
    // listeners would miss the later phases.
    fingers_.push_back(std::move(finger));
    return !fingers_.back().swallowed;
}

bool InputRouter::follow(TouchPhase phase, const Touch& touch) {
    const auto found = findFinger(touch.id);
    if (found == fingers_.end()) return false;
    found->touch = touch;
    // A copy, since callbacks may change fingers_. A finger that ends is forgotten before they
    // run.
    const Finger finger = *found;
    if (phase != TouchPhase::Moved) fingers_.erase(found);

    for (const Target& claim : finger.claims) {
        // An earlier claim's callback may have captured the finger, and capture has then already
        // cancelled the claims it removed. Looking the finger up again keeps those from hearing of
        // this phase too.
        const auto current = findFinger(touch.id);
        const bool wasTakenAway =
            current != fingers_.end() &&
            std::ranges::count(current->claims, claim.listener, &Target::listener) == 0;
        if (!wasTakenAway) tell(claim, phase, touch);
    }
    return !finger.swallowed;
}

void InputRouter::tell(const Target& claim, TouchPhase phase, const Touch& touch) {
    if (!claim.isListening()) return;
    if (claim.node->isPaused()) {
        if (phase == TouchPhase::Moved) return;
        phase = TouchPhase::Cancelled;
    }
    const auto& listener = std::get<TouchListener>(claim.listener->callbacks);
    const auto& callback = phase == TouchPhase::Moved   ? listener.moved
                           : phase == TouchPhase::Ended ? listener.ended
                                                        : listener.cancelled;
    if (callback) callback(touch);
}

void InputRouter::releaseKey(Node& scene, int keyCode) {
    std::vector<Target> targets;
    collect<KeyListener>(scene, std::nullopt, targets);
    for (const Target& target : targets) {
        if (target.isListening())
            std::get<KeyListener>(target.listener->callbacks).released(keyCode);
    }
}

// follow erases the finger before it calls anyone, so each round starts by shortening the list.
void InputRouter::cancelAll(Node& scene) {
    while (!fingers_.empty()) touch(scene, TouchPhase::Cancelled, {fingers_.back().touch});
}

// Removes the losing claims first and tells their listeners afterwards, from copies, so that a
// callback that comes back here finds the finger already handed over.
void InputRouter::capture(int touchId, const Node& keeper) {
    const auto finger = findFinger(touchId);
    if (finger == fingers_.end()) return;
    const Touch touch = finger->touch;
    const std::vector<Target> claims = finger->claims;
    const auto loses = [&](const Target& claim) { return claim.node.get() != &keeper; };
    std::erase_if(finger->claims, loses);
    for (const Target& claim : claims) {
        if (loses(claim)) tell(claim, TouchPhase::Cancelled, touch);
    }
}

std::vector<InputRouter::Finger>::iterator InputRouter::findFinger(int touchId) {
    return std::ranges::find(fingers_, touchId,
                             [](const Finger& finger) { return finger.touch.id; });
}

}  // namespace engine
