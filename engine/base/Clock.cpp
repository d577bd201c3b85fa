/*
 * Derives the local date from whatever now() reports, and implements the clock with the system's
 * own time sources.
 */
#include "engine/base/Clock.h"

#include <thread>

namespace engine {

std::chrono::year_month_day Clock::today() const {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    // tm counts years from 1900 and months from 0.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::time_t SystemClock::now() const { return std::time(nullptr); }

Clock::Duration SystemClock::elapsed() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void SystemClock::sleep(Duration duration) { std::this_thread::sleep_for(duration); }

}  // namespace engine
