/*
 * Feeds window events to MainLoop a frame at a time and checks what the scene hears and how many
 * steps it makes. Listeners in the stage's scene write touches and keys to heard as text, and a
 * node that counts its calls shows the steps. Going to the background stops the animation and
 * coming back starts it again, as App asks.
 */
#include "engine/MainLoop.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "support/FakeWindow.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Loop : testing::Test {
    struct App : Application {
        bool onLaunch() override { return true; }
        void onBackground() override { director().setAnimating(false); }
        void onForeground() override { director().setAnimating(true); }
    };
    struct StepCounter : Node {
        void count(float) { ++steps; }
        int steps = 0;
    };

    Loop() {
        stage.instance.launch(std::make_unique<App>());
        counter->everyFrame<&StepCounter::count>();
        director().view()->setDesignSize({480, 270});
        stage.scene().listen(TouchBatchListener{[this](TouchPhase phase, const Touches& touches) {
            constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
            ASSERT_EQ(touches.size(), 1u);
            heard.push_back(format("%d %s %g,%g", touches[0].id, kPhases[static_cast<int>(phase)],
                                   touches[0].location.x, touches[0].location.y));
        }});
        stage.scene().listen(
            KeyListener{[this](int key) { heard.push_back(format("key %d", key)); }});
    }

    // Comes first, so that it outlives the stage whose listeners write to it; the loop, declared
    // last, goes before the stage it was given.
    std::vector<std::string> heard;
    FakeWindow window;
    Stage stage;
    StepCounter* counter = stage.scene().add(make<StepCounter>());
    MainLoop loop{stage.instance};
};

TEST_F(Loop, TheLeftButtonAndEachFingerAreTouchesAndOnlyEscIsAKey) {
    // The right button is ignored; the left is touch 0 and finger 0 is touch 1, so the two do not
    // clash. Mouse positions are halved and turned over: 40 from the top of 540 pixels gives (540
    // - 40) / 2 = 250. Fingers come as fractions, so 0.25 of 480 gives 120.
    window.mouse(true, {2, 2}, SDL_BUTTON_RIGHT);
    window.mouse(true, {100, 40});
    window.finger(SDL_FINGERDOWN, 0, {0.25f, 0.5f});
    window.drag({200, 40});
    window.finger(SDL_FINGERMOTION, 0, {0.5f, 1});
    window.mouse(false, {200, 40});
    window.finger(SDL_FINGERUP, 0, {0.5f, 1});
    window.hit(SDL_SCANCODE_C);
    window.key(SDL_SCANCODE_ESCAPE, false);  // pressed elsewhere
    window.hit(SDL_SCANCODE_ESCAPE);
    loop.frame();
    EXPECT_THAT(heard, ElementsAre("0 began 50,250", "1 began 120,135", "0 moved 100,250",
                                   "1 moved 240,0", "0 ended 100,250", "1 ended 240,0", "key 6"));
}

TEST_F(Loop, InTheBackgroundItWaitsAndAfterwardsOwesNoSteps) {
    window.mouse(true, {0, 0});
    window.announce(SDL_WINDOWEVENT_MINIMIZED);
    loop.frame();
    EXPECT_EQ(heard.back(), "0 cancelled 0,270");

    // The wait takes real time, which the stage's fake clock would not show.
    const SystemClock realClock;
    const auto before = realClock.elapsed();
    loop.frame();
    EXPECT_GT(realClock.elapsed() - before, std::chrono::milliseconds(100));

    stage.clock.sleep(std::chrono::hours(1));
    window.announce(SDL_WINDOWEVENT_FOCUS_GAINED);
    loop.frame();
    // The hour away is dropped: the first frame back makes no step, the next just one.
    EXPECT_EQ(counter->steps, 0);
    EXPECT_TRUE(loop.frame());
    EXPECT_EQ(counter->steps, 1);

    window.close();
    EXPECT_FALSE(loop.frame());
}

}  // namespace
