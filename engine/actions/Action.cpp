/*
 * Builds actions as trees of small objects and plays them by handing a budget of seconds down the
 * tree. Each advance() spends what it needs and leaves the rest in `seconds`, so the next action
 * starts partway into the same frame and a chain does not drift. The leaves tween a property of
 * the node or call a function once, while the containers share the time among their children.
 * Callbacks may stop the run or pause the node, so containers ask interrupted() before going on.
 * Progress is kept in the action objects, which need rewind() before a second play.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Exact at both ends, so that a finished action leaves precisely its target.
Vec2 blend(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// Rounds to the nearest step: 255 to 0 at share 0.5 is 127.5 and gives 128. The callers pass
// shares without an ease, so the result stays between the two ends and fits the byte.
std::uint8_t blend(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

Vec2 pointOn(Vec2 start, const Bezier& curve, float t) {
    // The four weights add up to 1: halfway they are 1/8, 3/8, 3/8 and 1/8. At t = 1, u is 0 and
    // only the end point is left.
    const float u = 1 - t;
    return start * (u * u * u) + curve.control1 * (3 * u * u * t) +
           curve.control2 * (3 * u * t * t) + curve.end * (t * t * t);
}

// Reads one property of the node when it starts, then calls apply(node, start, share).
template <class Start, class Apply>
class Tween final : public Action {
public:
    using Read = Start (Node::*)() const;

    Tween(float duration, Read read, Apply apply, Ease ease)
        : duration_(duration), read_(read), apply_(apply), ease_(std::move(ease)) {}

    bool advance(Playback& playback, double& seconds) override {
        // Read on the first advance, not when built, so that a move in a sequence begins where the
        // step before it left the node.
        if (!start_) start_ = (playback.node->*read_)();
        elapsed_ += seconds;
        // With 0.25 s of a 0.3 s tween played, a step of 0.1 s finishes it and leaves about 0.05
        // s. A duration of zero also finishes here, before the division below.
        const bool finished = elapsed_ >= duration_ - kTimeTolerance;
        const float progress = finished ? 1 : static_cast<float>(elapsed_ / duration_);
        // The last call skips the ease, because a curve such as elasticOut does not end on exactly
        // 1.
        apply_(*playback.node, *start_, ease_ && !finished ? ease_(progress) : progress);
        seconds = std::max(elapsed_ - duration_, 0.0);
        return finished;
    }

    // Forgetting the start makes the next round read it afresh, so a repeated bezierBy travels on
    // from where it ended.
    void rewind() override {
        start_.reset();
        elapsed_ = 0;
    }

private:
    double duration_, elapsed_ = 0;
    Read read_;
    Apply apply_;
    Ease ease_;
    std::optional<Start> start_;
};

template <class Start, class Apply>
ActionPtr tween(float seconds, Start (Node::*read)() const, Apply apply, Ease ease = {}) {
    return std::make_unique<Tween<Start, Apply>>(seconds, read, apply, std::move(ease));
}

// Takes no time, so `seconds` passes through untouched. It does not remember having run: each
// advance() calls the effect again, and the containers must not advance it twice in one round.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    bool advance(Playback& playback, double&) override {
        effect_(*playback.node);
        return true;
    }
    void rewind() override {}

private:
    std::function<void(Node&)> effect_;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    bool advance(Playback& playback, double& seconds) override {
        // next_ survives between frames. It moves on before interrupted() is asked again, so a
        // callback that pauses the node is not repeated when the node wakes. An empty sequence
        // finishes at once.
        for (; next_ < steps_.size(); ++next_) {
            if (playback.interrupted() || !steps_[next_]->advance(playback, seconds)) return false;
        }
        return true;
    }

    void rewind() override {
        next_ = 0;
        for (const ActionPtr& step : steps_) step->rewind();
    }

private:
    std::vector<ActionPtr> steps_;
    std::size_t next_ = 0;
};

// Both lanes get the same time, and the pair ends with the slower one. If 0.1 s is given and the
// lanes leave 0.06 and 0.02, then 0.02 is passed on.
class Together final : public Action {
public:
    Together(ActionPtr first, ActionPtr second)
        : lanes_{{{std::move(first)}, {std::move(second)}}} {}

    bool advance(Playback& playback, double& seconds) override {
        const double given = seconds;
        for (Lane& lane : lanes_) {
            // A lane that ended in an earlier frame is left out, as it would otherwise play again.
            if (lane.finished || playback.interrupted()) continue;
            double left = given;
            lane.finished = lane.action->advance(playback, left);
            seconds = std::min(seconds, left);
        }
        return std::ranges::all_of(lanes_, &Lane::finished);
    }

    void rewind() override {
        for (Lane& lane : lanes_) {
            lane.finished = false;
            lane.action->rewind();
        }
    }

private:
    struct Lane {
        ActionPtr action;
        bool finished = false;
    };
    std::array<Lane, 2> lanes_;
};

class Repeat final : public Action {
public:
    Repeat(std::optional<int> times, ActionPtr action)
        : times_(times), action_(std::move(action)) {}

    bool advance(Playback& playback, double& seconds) override {
        // One step may hold several rounds: with rounds of 0.1 s, a step of 0.25 s plays two and
        // half of the third.
        for (;;) {
            const double given = seconds;
            if (!action_->advance(playback, seconds)) return false;
            // Counted after a round, so the action plays at least once. Without `times` this never
            // returns true.
            if (times_ && ++done_ >= *times_) return true;
            // Done before the return below, so that the next step finds a fresh round even after
            // an interruption.
            action_->rewind();
            // A round that takes no time waits for the next step, or it would never let go.
            if (playback.interrupted() || seconds >= given) return false;
        }
    }

    void rewind() override {
        // Needed when repeats are nested: the inner one must count from zero in each outer round.
        done_ = 0;
        action_->rewind();
    }

private:
    std::optional<int> times_;
    int done_ = 0;
    ActionPtr action_;
};

}  // namespace

// The order matters: once the run is stopped, the node is not looked at.
bool Action::Playback::interrupted() const { return stopped || !node->isActive(); }

Ease sineIn() {
    return [](float t) { return 1 - std::cos(t * kPi / 2); };
}

Ease sineOut() {
    return [](float t) { return std::sin(t * kPi / 2); };
}

// Swings around the target while it settles, one swing for each `period` of progress. With a
// period of 0.3, progress 0.15 gives about 1.35, so the node overshoots.
Ease elasticOut(float period) {
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); };
}

ActionPtr delay(float seconds) {
    // A tween that changes nothing; the tag is read only because a tween needs a property to start
    // from.
    return tween(seconds, &Node::tag, [](Node&, int, float) {});
}

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr removeSelf() { return std::make_unique<Instant>(&Node::removeFromParent); }

ActionPtr moveTo(float seconds, Vec2 position, Ease ease) {
    const auto apply = [position](Node& node, Vec2 start, float share) {
        node.setPosition(blend(start, position, share));
    };
    return tween(seconds, &Node::position, apply, std::move(ease));
}

ActionPtr bezierTo(float seconds, Bezier curve) {
    return tween(seconds, &Node::position, [curve](Node& node, Vec2 start, float share) {
        node.setPosition(pointOn(start, curve, share));
    });
}

ActionPtr bezierBy(float seconds, Bezier offsets) {
    return tween(seconds, &Node::position, [offsets](Node& node, Vec2 start, float share) {
        node.setPosition(start + pointOn({}, offsets, share));
    });
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 start, float share) {
        // The fraction is the progress within the current jump. It is 0 at the very end, so the
        // node lands exactly on its target.
        const float inJump = std::fmod(share * static_cast<float>(jumps), 1.0f);
        // A parabola that is 0 at both ends of a jump and peaks at `height`: with two jumps, share
        // 0.25 is the top of the first.
        const Vec2 lift{0, 4 * height * inJump * (1 - inJump)};
        node.setPosition(blend(start, position, share) + lift);
    });
}

ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease) {
    const auto apply = [scale](Node& node, Vec2 start, float share) {
        node.setScale(blend(start, scale, share));
    };
    return tween(seconds, &Node::scale, apply, std::move(ease));
}

ActionPtr scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, std::move(ease));
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [degrees](Node& node, float start, float share) {
        node.setRotation(std::lerp(start, degrees, share));
    });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::opacity, [opacity](Node& node, std::uint8_t start, float share) {
        node.setOpacity(blend(start, opacity, share));
    });
}

ActionPtr tintTo(float seconds, Color color) {
    return tween(seconds, &Node::color, [color](Node& node, Color start, float share) {
        node.setTint({blend(start.r, color.r, share), blend(start.g, color.g, share),
                      blend(start.b, color.b, share)});
    });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr together(ActionPtr first, ActionPtr second) {
    return std::make_unique<Together>(std::move(first), std::move(second));
}

ActionPtr repeat(int times, ActionPtr action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

// Never finishes, so a step placed after it in a sequence is not reached.
ActionPtr forever(ActionPtr action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

}  // namespace engine
