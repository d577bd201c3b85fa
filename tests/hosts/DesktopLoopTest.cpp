/*
 * Runs the game inside the desktop loop, with a fake window supplying keys, clicks and focus
 * changes. Each input is queued first and takes effect when play runs the next frame. Requests to
 * the activity are recorded by Game and not passed on, so a test that needs a payment or exit
 * prompt calls the desktop activity itself. The loop then shows the prompt, and its answer reaches
 * the game in a later frame.
 */
#include "hosts/desktop/DesktopLoop.h"

#include <gtest/gtest.h>

#include "actors/Role.h"
#include "level/GameScene.h"
#include "support/FakeWindow.h"
#include "support/Game.h"

using namespace engine;

namespace {

// Window points, with y counted from the top, whereas the game counts it from the bottom.
constexpr SDL_Point kYesButton{352, 348}, kNoButton{608, 348};

// The driver records what the game asks of the activity, so the tests ask the desktop's themselves.
struct OnTheDesktop : testing::Test {
    // Returns the answer of the last frame only, which is false once the game should end.
    bool play(int frames = 1) {
        bool goesOn = true;
        while (frames-- > 0) goesOn = loop.frame();
        return goesOn;
    }

    // In pixels, over ten frames.
    float walked() {
        // Lets one frame take in the keys queued before, so that the measured ten frames run
        // entirely with the new state.
        play();
        const float from = game.role()->x();
        play(10);
        return game.role()->x() - from;
    }

    void askToPayForTheWeeklyPack() {
        game.tap("buy_button.png");
        game.tap("red_button_bg.png");
        ASSERT_EQ(game.activity.calls.back(), "pay(108)");
        activity.call("pay", {"108"});
        play();
    }

    // Valid only while a level is on stage, as the layer found is dereferenced unchecked.
    const ControlLayer& controls() const { return *game.topmost<ControlLayer>(); }

    FakeWindow window;
    // The loop is built from the game's instance and the activity, so both have to be declared
    // before it.
    Game game{Save().gun(WEAPON_CHONGFENGQIANG, 200)};  // which fires on the move
    DesktopActivity activity;
    DesktopLoop loop{game.instance(), activity};
};

TEST_F(OnTheDesktop, TheLatestKeyOfEachHandHoldsItsControl) {
    game.enterLevel();
    window.key(SDL_SCANCODE_D, true);
    window.key(SDL_SCANCODE_SPACE, true);
    EXPECT_GT(walked(), 0);
    EXPECT_TRUE(controls().getIsTouchWeaponBtn());

    window.key(SDL_SCANCODE_LEFT, true);
    window.key(SDL_SCANCODE_K, true);
    play();
    EXPECT_TRUE(controls().getIsTouchLeftArrow());
    EXPECT_TRUE(controls().getIsTouchColdSteelBtn());

    // With the newer keys released, D is still down and takes the arrow back. Space goes up as
    // well, so neither weapon button stays pressed.
    for (const auto key : {SDL_SCANCODE_LEFT, SDL_SCANCODE_K, SDL_SCANCODE_SPACE}) {
        window.key(key, false);
    }
    play();
    EXPECT_TRUE(controls().getIsTouchRightArrow());
    EXPECT_FALSE(controls().getIsTouchWeaponBtn() || controls().getIsTouchColdSteelBtn());

    window.key(SDL_SCANCODE_D, false);
    EXPECT_EQ(walked(), 0);
}

TEST_F(OnTheDesktop, AfterAPauseOnlyTheKeysThatAreStillHeldPress) {
    game.enterLevel();
    const auto resume = [this] {
        game.tap("back_text.png");
        // The controls are not live at once after the pause closes, so a walk measured earlier
        // would prove nothing.
        ASSERT_TRUE(game.waitUntil([this] {
            return game.scene()->getLiveControlPoint(Game::Control::Right).has_value();
        }));
    };

    window.key(SDL_SCANCODE_RIGHT, true);
    play();
    game.tap("game_pause.png");
    EXPECT_EQ(walked(), 0);
    resume();
    EXPECT_GT(walked(), 0);

    window.announce(SDL_WINDOWEVENT_FOCUS_LOST);
    window.announce(SDL_WINDOWEVENT_FOCUS_GAINED);
    play();
    resume();
    // Losing the focus makes the loop forget the held key, as its release might go to another
    // window. It takes a new press to walk again, unlike after the plain pause above.
    EXPECT_EQ(walked(), 0);
    window.key(SDL_SCANCODE_RIGHT, true);
    EXPECT_GT(walked(), 0);
}

TEST_F(OnTheDesktop, APaymentPromptHoldsTheGameStillUntilItsAnswerHasArrived) {
    askToPayForTheWeeklyPack();
    const int gold = game.gold();
    const Vec2 cross = Game::centreOf(*game.find("close_button.png"));
    // Turns the game's upward y into the window's downward one for a height of 540: a cross at y
    // 500 is clicked at 40.
    const SDL_Point closeButton{static_cast<int>(cross.x), 540 - static_cast<int>(cross.y)};
    const auto stoppedAt = game.clock.elapsed();

    window.click(closeButton);
    window.announce(SDL_WINDOWEVENT_FOCUS_LOST);
    play();
    window.announce(SDL_WINDOWEVENT_FOCUS_GAINED);
    play();
    window.click(kYesButton);
    // Queued in the same frame as the yes, this click must still be swallowed by the prompt. The
    // gold arrives one frame later, so at first neither clock nor gold has moved.
    window.click(closeButton);
    play();
    EXPECT_EQ(game.clock.elapsed(), stoppedAt);
    EXPECT_EQ(game.gold(), gold);

    play();
    EXPECT_EQ(game.gold(), gold + 1500);
}

TEST_F(OnTheDesktop, EscCancelsAPaymentAndIsNoBackKeyThen) {
    askToPayForTheWeeklyPack();
    const int gold = game.gold();
    window.key(SDL_SCANCODE_ESCAPE, true);
    // The key stays down past the frame that closes the prompt and is released after it. Neither
    // may reach the game as the back key.
    play(2);
    window.key(SDL_SCANCODE_ESCAPE, false);
    play();
    EXPECT_TRUE(game.shows("pay_faild.png"));
    EXPECT_EQ(game.gold(), gold);
    EXPECT_EQ(std::ranges::count(game.activity.calls, "exitGameDialog()"), 0);
}

TEST_F(OnTheDesktop, TheExitQuestionEndsTheGameOnlyOnYes) {
    activity.call("exitGameDialog", {});
    play();
    window.click(kNoButton);
    // No has already closed the question, so Return must not confirm it afterwards. In the second
    // round the question is open, and the same key ends the game.
    window.hit(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(play());

    activity.call("exitGameDialog", {});
    play(2);
    window.hit(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(play());
}

}  // namespace
