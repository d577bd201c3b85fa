#include "engine/actions/ActionRunner.h"

namespace engine {

void ActionRunner::start(Node& node, ActionPtr action, int tag) {
    runs_.push_back(std::make_unique<Run>(Run{{&node}, std::move(action), tag}));
}

void ActionRunner::stop(const Node& node, std::optional<int> tag) {
    for (const auto& run : runs_) {
        if (run->playback.node == &node && (!tag || run->tag == tag)) run->playback.stopped = true;
    }
}

void ActionRunner::step(double seconds) {
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        Run& run = *runs_[i];
        double left = seconds;
        if (!run.playback.interrupted() && run.action->advance(run.playback, left)) {
            run.playback.stopped = true;
        }
    }
    // Freed once the list is whole again: a callback may hold the last handle to a node, whose
    // destructor comes back here.
    for (auto& run : runs_) {
        if (run->playback.stopped) ended_.push_back(std::move(run));
    }
    std::erase(runs_, nullptr);
    ended_.clear();
}

}  // namespace engine
