/*
 * Sleeps until the next step's time, then counts the whole steps that have come due.
 */
#include "engine/base/FramePacer.h"

#include <algorithm>

namespace engine {

int FramePacer::waitForSteps(double stepSeconds) {
    const auto step =
        std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(stepSeconds));
    if (const auto early = nextStep_ - clock_.elapsed(); early.count() > 0) clock_.sleep(early);

    const auto late = std::max(clock_.elapsed() - nextStep_, Clock::Duration::zero());
    // 35 ms late with steps of 16 ms gives 1 + 2 = 3 steps, and nextStep_ moves on by 48 ms.
    const auto due = 1 + late / step;
    nextStep_ += due * step;
    return static_cast<int>(std::min<std::int64_t>(due, kMaxCatchUpSteps));
}

}  // namespace engine
