/*
 * Runs FramePacer on a fake clock that the tests move by sleeping on it, and checks how many fixed
 * steps each wait hands out.
 */
#include "engine/base/FramePacer.h"

#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr double kStep = 1.0 / 60;

TEST(FramePacer, MakesSixtyStepsASecondOnAnyDisplayWithoutSpinning) {
    for (const int hertz : {30, 59, 60, 144, 100'000}) {
        const Clock::Duration refresh = Clock::Duration(1s) / hertz;
        FakeClock clock;
        FramePacer pacer(clock);
        int steps = 0, frames = 0;
        // The limit on frames ends a pacer that never waits: at 100,000 hertz ten seconds hold a
        // million frames, while 600 are enough.
        for (; clock.elapsed() < 10s && frames < 1000; ++frames) {
            steps += pacer.waitForSteps(kStep);
            clock.sleep(refresh - clock.elapsed() % refresh);  // presenting waits for the display
        }
        EXPECT_NEAR(steps, 600, 1) << hertz;
        EXPECT_LE(frames, steps) << hertz;
    }
}

TEST(FramePacer, MakesUpAHiccupButGivesUpMostOfAStall) {
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.waitForSteps(kStep);
    clock.sleep(55ms);
    // 55 ms hold three whole steps of 16.7 ms.
    EXPECT_EQ(pacer.waitForSteps(kStep), 3);
    clock.sleep(5s);
    EXPECT_EQ(pacer.waitForSteps(kStep), FramePacer::kMaxCatchUpSteps);

    // What the cap left of the 5 s is forgotten, so the next step has to be waited for.
    const Clock::Duration resumed = clock.elapsed();
    EXPECT_EQ(pacer.waitForSteps(kStep), 1);
    EXPECT_GT(clock.elapsed(), resumed);
}

}  // namespace
}  // namespace engine
