/*
 * Drives the menu through Game and reads back what it leaves: the nodes on stage, the stored save,
 * the task counters, and the recorded sounds and activity calls. Tests that need the menu without
 * its greeting dialogs call settleMenu first; without it, a dialog opens by itself soon after
 * launch. For a double tap, a test takes the button's place beforehand and taps that point, so the
 * second tap lands there even if the picture has gone. loadingScenesSeen then tells whether the
 * menu was left, and how often.
 */
#include "frontend/EntryScene.h"

#include <gmock/gmock.h>

#include "core/EventNames.h"
#include "core/LocalVaribles.h"
#include "core/Sounds.h"
#include "core/StoredKeys.h"
#include "engine/input/EventDispatcher.h"
#include "frontend/GameSplashScene.h"
#include "frontend/HelpMeLayer.h"
#include "frontend/StartGameDialog.h"
#include "shop/EverydayReward.h"
#include "shop/WeeksGiftDialog.h"
#include "support/FrontEnd.h"

using namespace engine;
using namespace testing;

namespace {

constexpr char kStart[] = "start_game.png", kResume[] = "resume_game.png";
// On the daily reward's button, and on the gift packs'.
constexpr char kTake[] = "dialog_reward_text.png";

// Level 7 and 1001 gold differ from what a new game stores, level 1 and 500 gold, so a test can
// tell whether the save was kept or started over.
Save playedGame() { return Save().set(StoredKey::kPlayedGame, 1).level(7).gold(1001); }
// The result of find is dereferenced unchecked, so the picture has to be on stage when this is
// called.
Vec2 placeOf(const Game& game, const char* picture) { return Game::centreOf(*game.find(picture)); }
int counter(const char* key) { return LocalVaribles::getInstance()->getInt(key); }

// Waits a while, and counts the loading scenes that come on stage meanwhile.
int loadingScenesSeen(Game& game) {
    std::vector<Handle<Node>> seen;
    for (int step = 0; step < 50; ++step) {
        game.step();
        Node* splash = game.topmost<GameSplashScene>();
        // A scene counts only when it differs from the last one recorded, so one that stays for
        // many of the 50 steps still counts once.
        if (splash && (seen.empty() || seen.back().get() != splash)) seen.emplace_back(splash);
    }
    return static_cast<int>(seen.size());
}

TEST(Menu, GreetsWithTheDailyRewardAndOnceThatIsTakenWithTheWeeklyGift) {
    Game game;
    EXPECT_EQ(game.speaker.music, menu_music);
    EXPECT_FALSE(game.shows(kResume));
    game.tap(kTake);
    EXPECT_TRUE(game.topmost<WeeksGiftDialog>());
    EXPECT_THAT(game.texts(), Contains("50"));

    // The second launch works on the same stored data: the daily reward stays away because it was
    // taken, while the weekly gift opens again.
    game.launch();
    game.wait(0.5f);
    EXPECT_FALSE(game.topmost<EverydayReward>());
    EXPECT_TRUE(game.topmost<WeeksGiftDialog>());
}

TEST(Menu, ADoubleTapOnTheDailyRewardDoesNotBuyTheGiftThatFollows) {
    Game game;
    game.tap(kTake);
    game.wait(0.3f);
    // Both dialogs carry kTake on their button, so this tap falls on the gift pack's. A payment
    // request here would mean that the second half of a double tap had bought it.
    game.tap(placeOf(game, kTake));
    EXPECT_THAT(game.activity.calls, Not(Contains(StartsWith("pay"))));
}

TEST(Menu, GrantsWhatItsDialogsSellAndReportsItToTheTasks) {
    Game game(Save().gun(WEAPON_SHOUQIANG, 990));
    game.tap(kTake);
    // The same picture means two things in a row: the first tap takes the 50 gold of the daily
    // reward, the second asks to pay for the weekly pack.
    game.tap(kTake);
    game.answerPayment(true);
    EXPECT_EQ(game.gold(), 50 + 1500);
    EXPECT_EQ(game.bullets(WEAPON_SHOUQIANG), 990 + 200) << "bought bullets go past the cap";
    EXPECT_EQ(game.bullets(WEAPON_JIGUANQIANG), 200);
    EXPECT_EQ(counter("every_task_buy_bullet"), 4);

    game.tap("entry_gold_bg.png");
    game.tap(kTake);
    game.answerPayment(true);
    game.tap("buy_gold_price_2.png");
    game.answerPayment(true);
    // Only bought gold counts for the task: 1500 from the weekly pack plus 11000 and 5000 make
    // 17500. The label below reads 17550 because it includes the 50 from the daily reward.
    EXPECT_EQ(counter("task_total_gold_num"), 1500 + 11000 + 5000);
    // Still the 4 from the weekly pack, as buying gold must not count as buying bullets.
    EXPECT_EQ(counter("every_task_buy_bullet"), 4);
    EXPECT_THAT(game.texts(), ElementsAre("17550"));
}

TEST(Menu, WritesTheTasksBackOnGoingToTheBackground) {
    Game game{Save()};
    settleMenu(game);
    // Reads the table afresh at each call. The purchase leaves the sum as it was, and only
    // enterBackground brings the new progress into the table.
    const auto written = [&] { return askTaskTable(game, "select sum(now) from taskinfo"); };
    const int before = written();
    game.tap("entry_gold_bg.png");
    game.tap(kTake);
    game.answerPayment(true);
    EXPECT_EQ(written(), before);
    game.instance().enterBackground();
    EXPECT_GT(written(), before);
}

TEST(Menu, OnlyTheBackKeyAsksForTheExitDialog) {
    Game game;
    // Some key other than back. ElementsAre allows exactly one call, so the test fails if this key
    // asks for the dialog too.
    director().releaseKey(kBackKey + 1);
    game.pressBack();
    EXPECT_THAT(game.activity.calls, ElementsAre("exitGameDialog()"));
}

TEST(Menu, RepeatedTapsOnTheStartButtonsLeaveOnce) {
    Game game(playedGame());
    settleMenu(game);
    const Vec2 resume = placeOf(game, kResume), start = placeOf(game, kStart);
    // Drops the sounds made so far, so that the single effect expected below belongs to the first
    // of the three taps.
    game.speaker.effects.clear();
    for (const Vec2 point : {resume, resume, start}) game.tap(point);
    EXPECT_THAT(game.speaker.effects, SizeIs(1));
    EXPECT_FALSE(game.topmost<StartGameDialog>());
    EXPECT_EQ(loadingScenesSeen(game), 1);
    EXPECT_EQ(game.stored(StoredKey::kLevel), 7);
}

TEST(Menu, NoPopUpOpensOnceThePlayerIsLeaving) {
    Game game;
    // The tap has to come before the daily reward opens and the check after it would have. Acting
    // at 0.3 seconds and looking 0.2 later spans that moment; the resting finger's test below
    // finds the dialog open after the same two waits.
    game.wait(0.3f);
    game.tap(placeOf(game, kStart));
    game.wait(0.2f);
    EXPECT_FALSE(game.topmost<EverydayReward>());
    EXPECT_EQ(loadingScenesSeen(game), 1);
}

TEST(Menu, AFingerThatRestsOnResumeDoesNotLeaveFromUnderADialog) {
    Game game(playedGame());
    game.wait(0.3f);
    const Vec2 resume = placeOf(game, kResume);
    // The resting finger has number 1, apart from the tap that opens the gold dialog further down
    // while this finger is still on the button.
    game.touch(TouchPhase::Began, resume, 1);
    game.wait(0.2f);
    game.touch(TouchPhase::Ended, resume, 1);
    EXPECT_EQ(loadingScenesSeen(game), 0) << "under the daily reward";

    settleMenu(game);
    game.touch(TouchPhase::Began, resume, 1);
    game.tap("entry_gold_bg.png");
    game.touch(TouchPhase::Ended, resume, 1);
    EXPECT_EQ(loadingScenesSeen(game), 0) << "under the gold dialog";
}

TEST(StartPrompt, NoKeepsTheGameAndYesStartsANewOne) {
    Game game(playedGame());
    settleMenu(game);
    game.tap(kStart);
    game.tap("no_text.png");
    EXPECT_FALSE(game.topmost<StartGameDialog>());
    EXPECT_EQ(loadingScenesSeen(game), 0);
    EXPECT_EQ(game.stored(StoredKey::kLevel), 7);

    game.tap(kStart);
    game.wait(1);
    // Taken once, since the first tap may remove the prompt. The second tap must neither start
    // another loading scene nor reach the menu beneath.
    const Vec2 yes = placeOf(game, "yes_text.png");
    game.tap(yes);
    game.tap(yes);
    EXPECT_EQ(loadingScenesSeen(game), 1);
    EXPECT_EQ(game.stored(StoredKey::kLevel), 1);
    EXPECT_EQ(game.gold(), 500);
}

TEST(StartPrompt, YesIsTheBlueButtonAndNoTheRed) {
    Game game(playedGame());
    settleMenu(game);
    game.tap(kStart);
    const auto backOf = [&](const char* text) {
        // The word lies on its button, so the button is its parent. If the parent is no MenuItem,
        // the name comes back empty and the comparison fails without a null being dereferenced.
        const auto* button = dynamic_cast<const MenuItem*>(game.find(text)->parent());
        return button ? button->picture()->pictureName() : "";
    };
    EXPECT_EQ(backOf("yes_text.png"), "blue_button_bg.png");
    EXPECT_EQ(backOf("no_text.png"), "red_button_bg.png");
}

TEST(StartPrompt, ADoubleTapOnStartDoesNotAnswerIt) {
    Game game(playedGame());
    settleMenu(game);
    game.tap(kStart);
    game.wait(0.2f);
    // Only 0.2 seconds after the prompt was asked for, a tap on yes must not be taken as an
    // answer: the prompt stays and level 7 is kept.
    game.tap(placeOf(game, "yes_text.png"));
    EXPECT_THAT(game.all<StartGameDialog>(), SizeIs(1));
    EXPECT_EQ(game.stored(StoredKey::kLevel), 7);
}

TEST(MenuPages, EachGivesTheMenuBackAsItWasEvenAfterADoubleTap) {
    Game game(playedGame());
    settleMenu(game);
    // Records the name and world rectangle of each visible sprite, in the order all() gives them.
    // Comparing two such lists catches a button that came back shifted, missing, doubled or in
    // another order.
    const auto picturesInSight = [&] {
        std::vector<std::pair<std::string, Rect>> pictures;
        for (const Sprite* sprite : game.all<Sprite>()) {
            if (!sprite->isShown()) continue;
            pictures.emplace_back(sprite->pictureName(),
                                  sprite->toWorld().apply(Rect::of(sprite->size())));
        }
        return pictures;
    };
    const auto before = picturesInSight();

    for (const auto& [button, event] : {std::pair{"setting_button.png", +EventName::kSettingBack},
                                        {"about_button.png", EventName::kAboutBack}}) {
        SCOPED_TRACE(button);
        int backEvents = 0;
        const auto listener = events().listen(event, [&](const Event&) { ++backEvents; });
        game.tap(button);
        game.wait(1);
        EXPECT_FALSE(game.shows(button));
        game.tap("back_text.png");
        game.tap(placeOf(game, "back_text.png"));
        game.wait(1.8f);
        EXPECT_EQ(backEvents, 1);
        EXPECT_EQ(picturesInSight(), before);
        // The listener refers to backEvents, which ends with this round of the loop, so it has to
        // be removed before then.
        events().remove(listener);
    }
    // Looking the same is not enough: the buttons must also work again after both visits.
    game.tap(kResume);
    EXPECT_EQ(loadingScenesSeen(game), 1);
}

TEST(MenuPages, TheSwitchesActAtOnceAndAreKept) {
    Game game;
    settleMenu(game);
    game.tap("setting_button.png");
    game.wait(1);
    const std::vector<Sprite*> switches = game.findAll("open_text.png");
    ASSERT_THAT(switches, SizeIs(2));
    // The music switch comes first and the effects switch second. Their places are kept because
    // the picture changes from open to close when a switch is turned off.
    const Vec2 music = Game::centreOf(*switches[0]), effects = Game::centreOf(*switches[1]);

    game.tap(music);
    EXPECT_EQ(game.speaker.music, "");
    game.tap(effects);
    game.speaker.effects.clear();
    // Music comes back on while effects are off, so this tap has to restart the music without a
    // click of its own.
    game.tap(music);
    EXPECT_EQ(game.speaker.music, menu_music);
    EXPECT_THAT(game.speaker.effects, IsEmpty());

    game.launch();
    settleMenu(game);
    game.tap("setting_button.png");
    game.wait(1);
    // After the relaunch one switch is open and one closed. Their heights tell which is which: the
    // open one must be in the music row.
    EXPECT_EQ(placeOf(game, "open_text.png").y, music.y);
    EXPECT_EQ(placeOf(game, "close_text.png").y, effects.y);
}

TEST(MenuPages, HelpTakesTwoTapsAndNeitherReachesTheMenu) {
    Game game;
    settleMenu(game);
    // The point under the help pages is the start button's. A tap that fell through would leave
    // the menu, since a new player gets no prompt there.
    const Vec2 start = placeOf(game, kStart);
    game.tap("help_button.png");
    game.tap(start);
    EXPECT_FALSE(game.shows("img/entry/help.png"));
    EXPECT_TRUE(game.shows("img/entry/help_shop.png"));
    game.tap(start);
    EXPECT_FALSE(game.topmost<HelpMeLayer>());
    EXPECT_EQ(loadingScenesSeen(game), 0);
}

// A frame that the level's sheets have pushed out would be logged, and fail the test.
TEST(MenuPages, AllOpenAfterAReturnFromALevel) {
    Game game(playedGame());
    game.enterLevel();
    // Comes back through the loading scene as a player would, so the menu has to bring its own
    // sheets back after the level's.
    director().replaceScene(GameSplashScene::createScene(GameSplashScene::TO_PLACE_ENTRY));
    game.tap(kTake);
    EXPECT_EQ(game.speaker.music, menu_music);
    game.tap("close_button.png");

    // Each row is one visit: the first picture opens a page or dialog, the last one leaves it. The
    // wait after each row gives the menu time to return before the next button is tapped.
    const std::vector<const char*> visits[] = {
        {"entry_task_img.png", "unselect_task_top.png", "close_button.png"},
        {kStart, "no_text.png"},
        {"entry_gold_bg.png", "close_button.png", "close_button.png"},
        {"setting_button.png", "back_text.png"},
        {"about_button.png", "back_text.png"},
    };
    for (const auto& taps : visits) {
        for (const char* picture : taps) game.tap(picture);
        game.wait(1.8f);
    }
    game.tap(kResume);
    EXPECT_EQ(loadingScenesSeen(game), 1);
}

}  // namespace
