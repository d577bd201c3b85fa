// Plays every node's actions, in the order they were started. Used through Node::run.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionRunner {
public:
    void start(Node& node, ActionPtr action, int tag);
    // Without a tag, all of the node's actions.
    void stop(const Node& node, std::optional<int> tag);

    // An action started during a step waits for the next one.
    void step(double seconds);

private:
    struct Run {
        Action::Playback playback;
        ActionPtr action;
        int tag;
    };
    // Held by pointer, so that a callback can start more while its own run is in use.
    std::vector<std::unique_ptr<Run>> runs_, ended_;
};

ActionRunner& actionRunner();

}  // namespace engine
