// Turns real time into fixed steps, whatever the display's refresh rate.
#pragma once

#include "engine/base/Clock.h"

namespace engine {

class FramePacer {
public:
    // After a longer stall the rest of the lost time is given up.
    static constexpr int kMaxCatchUpSteps = 4;

    explicit FramePacer(Clock& clock) : clock_(clock), nextStep_(clock.elapsed()) {}

    // Sleeps until a step is due and returns how many are, at least one.
    int waitForSteps(double stepSeconds);

private:
    Clock& clock_;
    Clock::Duration nextStep_;
};

}  // namespace engine
