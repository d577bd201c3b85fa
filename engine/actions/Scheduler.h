// Runs every node's timers, in the order they were set (see Node::everyFrame, every and once), and
// the tasks that other threads hand to the engine's.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class Node;

// Rounding must not make six steps of 1/60 s fall short of 0.1 s.
inline constexpr double kTimeTolerance = 1e-5;

class Scheduler {
public:
    // Together with its node, the callback is also the timer's identity.
    using Callback = void (*)(Node&, float seconds);

    void start(Node& node, Callback callback, float interval, bool repeats);
    // With a null callback, all of the node's timers.
    void cancel(const Node& node, Callback callback);

    // A timer set during a step waits for the next one.
    void step(double seconds);

    // Any thread may post; the task runs on the engine's thread at the start of the next step.
    static void post(std::function<void()> task);
    static void runPostedTasks();
    static void dropPostedTasks();

private:
    struct Timer {
        Node* node;  // null once it has ended
        Callback callback;
        float interval;
        bool repeats;
        double elapsed = 0;
    };
    std::vector<Timer> timers_;
};

Scheduler& scheduler();

}  // namespace engine
