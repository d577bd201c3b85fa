#include "engine/actions/Scheduler.h"

#include <mutex>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// These outlive any engine, so that a late thread can never post into a freed one.
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

void Scheduler::start(Node& node, Callback callback, float interval, bool repeats) {
    timers_.push_back({&node, callback, interval, repeats});
}

void Scheduler::cancel(const Node& node, Callback callback) {
    for (Timer& timer : timers_) {
        if (timer.node == &node && (!callback || timer.callback == callback)) timer.node = nullptr;
    }
}

void Scheduler::step(double seconds) {
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = timers_[i];
        if (!timer.node || !timer.node->isActive()) continue;
        timer.elapsed += seconds;
        if (timer.elapsed < timer.interval - kTimeTolerance) continue;

        // The callback comes last: it may set timers, which moves this one in memory.
        Node& node = *timer.node;
        const double period = timer.interval > 0 ? timer.interval : seconds;
        timer.elapsed -= period;
        if (!timer.repeats) timer.node = nullptr;
        timer.callback(node, static_cast<float>(period));
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.node; });
}

void Scheduler::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(task));
}

void Scheduler::runPostedTasks() {
    for (const auto& task : takePosted()) task();
}

void Scheduler::dropPostedTasks() { takePosted(); }

}  // namespace engine
