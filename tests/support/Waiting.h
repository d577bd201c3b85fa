// For tests of what happens on other threads and in other processes.
#pragma once

#include <chrono>
#include <thread>

// Asks again and again until the condition holds. The limit is only there to end a failing test,
// and is long enough for a very busy machine.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition) {
    using namespace std::chrono;
    const auto limit = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}
