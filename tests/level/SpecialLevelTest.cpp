// The hunt, survival and gold levels, and the bought seconds of unlimited shooting.
#include <gmock/gmock.h>

#include "actors/CountTimeUtils.h"
#include "actors/Door.h"
#include "core/Sounds.h"
#include "level/GameLevelLoader.h"
#include "level/Play.h"

using namespace engine;
using namespace testing;
using namespace play;
using enum ControlLayer::Control;

namespace {

// The two guns start with different bullet counts, so the number on display tells which one is in
// hand and whether a shot was charged: 69 is WEAPON_PENZI after one shot, 49 is WEAPON_SHOUQIANG
// after one.
Save withSeconds(int seconds) {
    return Save()
        .gun(WEAPON_PENZI, 70)
        .gun(WEAPON_SHOUQIANG, 50)
        .set(keys_of(WEAPON_SHOUQIANG).unlimitedSeconds, seconds);
}

float pistolSeconds() { return CountTimeUtils().getUnlimite(WEAPON_SHOUQIANG); }

// The frame between the two presses runs while the game is paused, so a clock that ignored the
// pause would lose 1/60 of a second here.
void pauseAndResume(Game& game) {
    game.pressBack();
    game.step();
    game.pressBack();
}

// Kills and time grow at different levels. From level 5 to 10 the kills go from 20 to 25 while the
// time stays at 1:00; from 10 to 15 the kills stay and the time becomes 1:30.
TEST(SpecialLevels, GoalsGrowWithTheLevel) {
    const struct {
        int level, kills, minute, second;
    } goals[] = {{5, 20, 1, 0},  {10, 25, 1, 0},  {15, 25, 1, 30}, {25, 25, 2, 0},
                 {30, 35, 2, 0}, {40, 35, 2, 30}, {45, 35, 2, 40}, {50, 35, 2, 50},
                 {55, 40, 3, 0}, {100, 40, 3, 0}, {105, 50, 3, 30}};
    for (const auto& [level, kills, minute, second] : goals) {
        GamePattenUtils rules(level, true, true);
        rules.initSpecailLevelPattenValueWithMaxDinoNum();
        rules.initSpecailLevelPattenValueWithMaxSurvicCountTime();
        EXPECT_EQ(std::tuple(rules.getMaxKillDinoNum(), rules.getMinute(), rules.getSecond()),
                  std::tuple(kills, minute, second))
            << "level " << level;
    }
    // The same two flags as in the loop do not make level 11 special, so the level number has its
    // say too.
    EXPECT_EQ(GamePattenUtils(11, true, true).getGamePatten(), PATTEN_NORMAL);
}

TEST(SpecialLevels, EachKindHasItsOwnPace) {
    const struct {
        SPECIAL_LEVEL_PATTEN kind;
        int level, wave;
        float inWave, betweenWaves;
    } paces[] = {
        {SPECIAL_HUNT, 50, 11, 0.5f, 0.5f},     {SPECIAL_HUNT, 55, 15, 0.5f, 0.2f},
        {SPECIAL_HUNT, 105, 20, 0.1f, 0.1f},    {SPECIAL_SURVIVE, 10, 3, 0.3f, 0.2f},
        {SPECIAL_SURVIVE, 105, 20, 0.1f, 0.2f}, {SPECIAL_GOLD, 10, 4, 0.3f, 0.2f},
    };
    // The kind has to be set before load(), as the level number alone does not settle the pace: at
    // level 10, survival comes in waves of 3 and gold in waves of 4.
    for (const auto& [kind, level, wave, inWave, betweenWaves] : paces) {
        GameLevelLoader loader(level);
        loader.setGamePatten(PATTEN_SPECIAL, kind);
        loader.load();
        EXPECT_EQ(
            std::tuple(loader.getOneWaveDinoNumsByLevel(), loader.getOneWaveDinoDurtaionByLevel(),
                       loader.getEachWaveDinoDurtaion()),
            std::tuple(wave, inWave, betweenWaves));
    }
}

TEST(SpecialLevels, EachCounterStandsWhollyOnItsPlateInsideTheWindow) {
    for (const SPECIAL_LEVEL_PATTEN kind : {SPECIAL_HUNT, SPECIAL_SURVIVE, SPECIAL_GOLD}) {
        SCOPED_TRACE(kind);
        Game game(Save().level(5));
        game.enterSpecialLevel(kind);
        const Sprite* plate = game.find("counter_plate.png");
        // Stops here if the plate is missing, since the next line dereferences it.
        ASSERT_TRUE(plate);
        const Rect board = plate->bounds();
        EXPECT_TRUE(Rect::of(windowSize()).encloses(board));
        const auto* counter = game.topmost<TextLabel>();
        EXPECT_TRUE(board.encloses(counter->bounds())) << counter->text();
        EXPECT_GT(counter->style().outline, 0) << "lettered as the drawn captions are";
    }
}

TEST(SpecialLevels, AHuntEndsWithItsLastKill) {
    Game game(Save().level(5).gun(WEAPON_JIGUANQIANG, 500, 20));
    game.enterSpecialLevel(SPECIAL_HUNT);
    EXPECT_THAT(game.texts(), Contains("00/20"));
    // Reports 19 of the 20 kills straight to the scene, so that just the last one has to be shot.
    reportKills(game, 19);
    game.step();
    EXPECT_THAT(game.texts(), Contains("19/20"));
    EXPECT_FALSE(game.scene()->isGameCompleted());

    game.hold(Gun);
    ASSERT_TRUE(game.waitUntil([&] { return game.gold() > 0; }));
    game.step();
    EXPECT_TRUE(game.scene()->isGameCompleted());
    // The gun control is still held down, so it is the end of the level that stops the shooting,
    // not a lifted finger.
    EXPECT_FALSE(game.role()->getRoleIsShootGuns());
    EXPECT_THAT(game.texts(), Contains("20/20"));
    game.wait(1);
    EXPECT_EQ(LocalVaribles::getInstance()->getInt("task_complete_special_level"), 1);
}

TEST(SpecialLevels, SurvivalHoldsHimOnAMapOfShutHousesUntilTheClockRunsOut) {
    Game game(Save().level(5));
    game.enterSpecialLevel(SPECIAL_SURVIVE);
    Role& hunter = *game.role();
    hunter.setInvincible(true);
    EXPECT_THAT(game.texts(), Contains("存活时间: 01:00"));
    EXPECT_FALSE(game.shows("right_button.png"));

    const Door& door = *game.all<Door>().front();
    EXPECT_THAT(door.pictureName(), HasSubstr("closed"));
    hunter.setX(door.getDoorClickBox().midX());
    game.step();
    // The door's box is in the map's coordinates. Adding the map's x gives the place in the
    // window, where taps are made.
    game.tap(door.getDoorClickBox().centre() + Vec2{mapOf(game).x(), 0});
    EXPECT_FALSE(hunter.isIndoors());

    game.hold(Right);
    // Level 5 would end a hunt at 20 kills, so 30 show that kills do not end survival.
    reportKills(game, 30);
    // About half a second of the minute is left after this, shown rounded up as 00:01, and the 0.6
    // seconds further down carry the clock past its end. Right stays held throughout, which
    // presses him against the map's edge.
    game.wait(59.5f);
    EXPECT_EQ(hunter.bounds().right(), mapOf(game).width());
    EXPECT_THAT(game.texts(), Contains("存活时间: 00:01"));
    EXPECT_FALSE(game.scene()->isGameCompleted());
    game.wait(0.6f);
    EXPECT_TRUE(game.scene()->isGameCompleted());
}

TEST(SpecialLevels, AGoldLevelIsFreeAndPaysDoubleWhateverInterruptsIt) {
    Game game(withSeconds(3).level(5));
    game.enterSpecialLevel(SPECIAL_GOLD);
    game.role()->setInvincible(true);
    EXPECT_THAT(game.texts(), Contains("奖励时间: 00:40"));
    // Any gold that is reported counts twice: 14 becomes 28.
    game.scene()->set_gold_num(14);
    EXPECT_EQ(game.gold(), 28);

    pauseAndResume(game);
    game.wait(5);
    game.press(Gun);
    game.tap("shouqiang_with_bg.png");
    game.press(Gun);
    EXPECT_TRUE(game.shows("unlimited.png"));
    // With the 5 seconds before, about 39.5 of the 40 have passed; 0.6 more end the level. The
    // pause must not have stretched or shortened that.
    game.wait(34.5f);
    EXPECT_FALSE(game.scene()->isGameCompleted());
    game.wait(0.6f);
    EXPECT_TRUE(game.scene()->isGameCompleted());

    // Both guns have fired by now, yet their 70 and 50 bullets are untouched, and so are the 3
    // bought seconds: the level's own free shooting does not draw on them.
    EXPECT_THAT(game.texts(), Contains("70"));
    EXPECT_EQ(game.bullets(WEAPON_SHOUQIANG), 50);
    EXPECT_EQ(pistolSeconds(), 3);
}

TEST(SpecialLevels, WaitForADeadHunterToRevive) {
    Game game(Save().level(5).lives(1));
    game.enterSpecialLevel(SPECIAL_HUNT);
    killHunter(game);
    // The goal of 20 is reached while he is dead. The level must keep that count and finish on the
    // first frame after his revival, without another kill.
    reportKills(game, 20);
    game.step(10);
    EXPECT_FALSE(game.scene()->isGameCompleted());
    ASSERT_TRUE(waitForRevival(game));
    game.step();
    EXPECT_TRUE(game.scene()->isGameCompleted());
}

TEST(UnlimitedShooting, CountsDownOnlyForTheGunInHandAndThenCostsBulletsAgain) {
    Game game(withSeconds(4).gold(900));
    game.enterLevel();
    game.role()->setInvincible(true);
    // The display drops the fraction, so just under 4 seconds already reads as 3.
    EXPECT_THAT(game.texts(), UnorderedElementsAre("3", "900", ":0"));
    game.press(Gun);
    game.wait(1.1f);
    EXPECT_THAT(game.texts(), Contains("2"));

    // The button shows the gun in hand, and tapping it brings up the other one. The 3 seconds that
    // follow are spent with WEAPON_PENZI and must cost the pistol nothing.
    game.tap("shouqiang_with_bg.png");
    game.press(Gun);
    EXPECT_THAT(game.texts(), UnorderedElementsAre("69", "900", ":0"));
    game.wait(3);

    game.tap("penzi_with_bg.png");
    EXPECT_THAT(game.texts(), Contains("2")) << "the pistol's 2.9 seconds go on where they were";
    // Of the 2.9 seconds about 0.2 are left after this, so shooting is still free. The next 0.3
    // use them up, and the shot after that takes the pistol from 50 bullets to 49.
    game.wait(2.7f);
    EXPECT_TRUE(game.shows("unlimited.png"));
    game.wait(0.3f);
    game.press(Gun);
    EXPECT_FALSE(game.shows("unlimited.png"));
    EXPECT_THAT(game.texts(), UnorderedElementsAre("49", "900", ":0"));
    EXPECT_EQ(pistolSeconds(), 0);
}

TEST(UnlimitedShooting, SurvivesAPauseInTheTitleAndIsStoredAtTheExit) {
    Game game(withSeconds(30));
    startLevel();
    // startLevel() returns on the first frame, so a second later the title is still up and the
    // pause falls into it.
    game.wait(1);
    pauseAndResume(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.scene()->isCanHandleRoleControl(); }));
    EXPECT_THAT(game.texts(), Contains("29"));

    game.wait(2.5f);
    game.role()->setX(exitOf(game).left());
    game.wait(1);
    pauseAndResume(game);
    game.launch();
    // Only the 2.5 seconds of play count: 30 - 2.5 = 27.5, stored as 27. If the second in the
    // title or the one at the exit were charged as well, 26 would be stored.
    EXPECT_EQ(game.stored(keys_of(WEAPON_SHOUQIANG).unlimitedSeconds), 27);
}

TEST(UnlimitedShooting, APauseCostsNoneOfItsTime) {
    Game game(withSeconds(30));
    game.enterLevel();
    constexpr int kPauses = 10, kStepsBetween = 3;
    for (int pause = 0; pause < kPauses; ++pause) {
        pauseAndResume(game);
        game.step(kStepsBetween);
    }
    EXPECT_THAT(game.texts(), Contains("29"));
    game.pressBack();
    // Ten times three steps are half a second, which leaves 29.5. The ten paused frames would take
    // another 0.17 seconds if they were charged, far more than the 0.025 allowed here.
    EXPECT_NEAR(pistolSeconds(), 30 - kPauses * kStepsBetween / 60.0f, 1.5f / 60);
}

TEST(UnlimitedShooting, FiresAnEmptyGun) {
    const struct {
        const char* name;
        Save save;
        std::function<void(Game&)> enter;
    } cases[] = {
        {"Bought", withSeconds(30).gun(WEAPON_SHOUQIANG, 0), [](Game& game) { game.enterLevel(); }},
        {"GoldLevel", withSeconds(0).gun(WEAPON_SHOUQIANG, 0).level(5),
         [](Game& game) { game.enterSpecialLevel(SPECIAL_GOLD); }},
    };
    // Both cases start with no bullets. The first shoots on bought seconds, the second has none
    // and relies on the gold level. The count must stay at 0 and not go below it.
    for (const auto& [name, save, enter] : cases) {
        SCOPED_TRACE(name);
        Game game(save);
        enter(game);
        game.role()->setInvincible(true);
        game.press(Gun);
        EXPECT_TRUE(game.role()->getIsRoleShootShouqiang());
        EXPECT_FALSE(game.scene()->isPaused());
        EXPECT_THAT(game.speaker.effects, Not(Contains(no_bullet_effect)));
        game.wait(1);
        EXPECT_EQ(game.bullets(WEAPON_SHOUQIANG), 0);
    }
}

TEST(UnlimitedShooting, DoesNotRunInTheShop) {
    Game game(withSeconds(30));
    game.enterShop();
    pauseAndResume(game);
    // Two taps go round to the pistol again, so the gun with bought time is in hand during the
    // wait.
    game.tap("shouqiang_with_bg.png");
    game.tap("penzi_with_bg.png");
    game.wait(2);
    EXPECT_FALSE(game.shows("unlimited.png"));
    EXPECT_EQ(pistolSeconds(), 30);
}

}  // namespace
