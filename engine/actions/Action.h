// Actions change a node over time. They are built from the functions below and given to
// Node::run:
//
//     title->run(sequence(delay(0.3f), moveTo(0.3f, centre), call([this] { titleShown(); })));
//
// Times are in seconds. An action reads its starting values when its turn comes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

class Action {
public:
    // One run of an action on a node.
    struct Playback {
        Node* node;
        bool stopped = false;

        // True when a callback has stopped the run or paused the node: nothing more may happen.
        bool interrupted() const;
    };

    virtual ~Action() = default;

    // Plays up to `seconds`. True when finished, with the time left over in `seconds`.
    virtual bool advance(Playback& playback, double& seconds) = 0;
    virtual void rewind() = 0;
};
using ActionPtr = std::unique_ptr<Action>;

// Maps progress from 0 to 1 onto the share of the way that is done; empty means steady.
using Ease = std::function<float(float)>;
Ease sineIn();
Ease sineOut();
Ease elasticOut(float period);

// A cubic curve that starts where the node stands.
struct Bezier {
    Vec2 control1, control2, end;
};

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
ActionPtr removeSelf();

ActionPtr moveTo(float seconds, Vec2 position, Ease ease = {});
ActionPtr bezierTo(float seconds, Bezier curve);
// The curve's points are offsets from the start.
ActionPtr bezierBy(float seconds, Bezier offsets);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease = {});
ActionPtr scaleTo(float seconds, float scale, Ease ease = {});
// Turns the whole way: from 0 to 720 degrees is two full turns.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr tintTo(float seconds, Color color);

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(ActionPtr first, ActionPtr second);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    std::vector<ActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(more)), ...);
    return sequence(std::move(steps));
}

}  // namespace engine
