// A normal level from its title to its exit, and the order of the scenes.
#include <gmock/gmock.h>

#include "actors/Dino.h"
#include "actors/Door.h"
#include "actors/GiftEffectNode.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/text/GlyphLabel.h"
#include "frontend/EntryScene.h"
#include "level/Play.h"
#include "support/FrontEnd.h"

using namespace engine;
using namespace testing;
using namespace play;
using enum ControlLayer::Control;

namespace {

// Stands him this far beside the first door, and taps it.
void tapDoor(Game& game, float beside = 0) {
    const Rect doorway = game.all<Door>().front()->getDoorClickBox();
    // His x and the doorway are both in the map's coordinates. The step lets the game take in the
    // new place, and only then is the tap made, shifted by the map's x to where the door is on the
    // screen.
    game.role()->setX(doorway.midX() + beside);
    game.step();
    game.tap(doorway.centre() + Vec2{mapOf(game).x(), 0});
}

// Where a house draws its door, from the middle of the sill: leaves 164 high that reach its kind's
// leaf edge to either side, within posts and under a lintel as wide and as high as its kind's
// frame. The sill is 16 pixels above the lower edge of the house's picture.
struct Doorway {
    // The sill is a point on the map, while the other fields are distances from it: two to either
    // side and one upwards.
    Vec2 sill;
    float leafEdge, halfWidth, top;
};

// The kind is the digit just before ".png", the fifth character from the end. A picture ending in
// "2.png" gives index 1 and so {88, 99, 178}. The name has to end in 1, 2 or 3, as the index is
// not checked.
Doorway doorwayOf(const Door& door) {
    constexpr std::array<float, 3> kFrames[] = {{55, 80, 184}, {88, 99, 178}, {55, 88, 180}};
    const std::string& picture = door.pictureName();
    const auto [leafEdge, halfWidth, top] = kFrames[picture[picture.size() - 5] - '1'];
    return {{door.bounds().midX(), door.bounds().bottom() + 16}, leafEdge, halfWidth, top};
}

// The view moves sideways only, so y stays as it is.
Vec2 onScreen(const Game& game, Vec2 onMap) { return onMap + Vec2{mapOf(game).x(), 0}; }

// Returns whether it took him in, and if so lets him out again.
bool tapTakesHimIn(Game& game, Vec2 onMap) {
    // Leaves him outdoors whatever the outcome, so that one door can be tried many times over. The
    // half second indoors comes before the tap that calls him out.
    game.tap(onScreen(game, onMap));
    if (!game.role()->getIsEnterHouse()) return false;
    game.wait(0.5f);
    game.tap(Vec2{480, 400});
    EXPECT_TRUE(game.waitUntil([&] { return !game.role()->isIndoors(); }, 1));
    return true;
}

// On each normal map in turn, with a hunter whom nothing hurts.
void forEveryDoor(const std::function<void(Game&, const Door&)>& visit) {
    // A new game for each map, so nothing carries over from one to the next. He cannot be hurt, as
    // the many taps at each door take long enough for dinosaurs to come.
    for (int map = 0; map < Game::kNormalMaps; ++map) {
        Game game(Save{});
        game.enterLevelOnMap(map);
        game.role()->setInvincible(true);
        for (const Door* door : game.all<Door>()) {
            SCOPED_TRACE(mapOf(game).path() + " " + door->getDoorName());
            visit(game, *door);
        }
    }
}

TEST(Level, OpensWithItsTitleAndWakesTheControlsAfterIt) {
    Game game(Save().level(12));
    startLevel();
    EXPECT_THAT(game.activity.calls, Contains("startGameLevelRecord(12)"));
    EXPECT_EQ(game.stored(StoredKey::kPlayedGame), 1);
    // He begins wholly outside the left edge and has walked in by the time of the next check.
    EXPECT_LT(game.role()->bounds().right(), 0);

    game.wait(2);
    EXPECT_EQ(game.role()->position(), (Vec2{200, 110}));
    ASSERT_TRUE(game.shows("LEVEL.png"));
    EXPECT_EQ(game.find("LEVEL.png")->x(), 480);
    EXPECT_THAT(game.texts(), Contains("12"));
    game.hold(Right);
    // The button is held while the title is still up, and must not move him. These 45 frames are
    // 0.75 seconds, so the controls are still asleep 2.75 seconds after the start and awake 0.2
    // seconds later.
    EXPECT_EQ(distanceWalkedIn(game, 45), 0);
    game.release(Right);

    game.wait(0.2f);
    EXPECT_TRUE(game.scene()->isCanHandleRoleControl());
    EXPECT_FALSE(game.shows("LEVEL.png"));
    EXPECT_TRUE(game.shows("right_button.png"));
    game.wait(2);
    EXPECT_FALSE(game.shows("right_button.png"));
}

TEST(Level, AWaveOfFourBringsThreeAndTheExitEndsTheWaves) {
    Game game(Game::NotLaunched{});
    // A level table with one entry fixes the size of the wave, whatever the game's own table says.
    game.replaceAsset("data/level.json", R"([{"levelID": 1, "oneWaveDinoNum": 4}])");
    game.launch(Save());
    game.enterLevel();
    game.role()->setInvincible(true);

    std::vector<float> gaps;
    // Counts the frames until each further dinosaur appears. The limit of 600 frames, or ten
    // seconds, ends the wait if none comes, and the gap then fails the comparison.
    for (std::size_t count = 1; count <= 5; ++count) {
        int steps = 0;
        for (; game.dinos().size() < count && steps < 600; ++steps) game.step();
        gaps.push_back(static_cast<float>(steps) / 60);
    }
    // The first comes after 3 seconds and the next two 0.72 apart. The fourth takes 0.72 + 1.8 =
    // 2.52, the pause between waves, which shows that the first wave ended at three. The tolerance
    // is a little over two frames.
    EXPECT_THAT(gaps, Pointwise(FloatNear(0.04f), {3.0f, 0.72f, 0.72f, 0.72f + 1.8f, 0.72f}));

    const float exit = exitOf(game).left();
    // At 600 the arrow is not yet shown, at 500 it is, and back at 600 it has to vanish again.
    // Only at 0, on the exit itself, is the level complete.
    for (const float distance : {600, 500, 600, 0}) {
        game.role()->setX(exit - distance);
        game.step();
        EXPECT_EQ(game.shows("right_button.png"), distance < 600);
        EXPECT_EQ(game.scene()->isGameCompleted(), distance == 0);
    }
    // He walks off by himself.
    game.hold(Left);
    // Left is held, yet he covers the usual 5 a frame towards the exit, so the controls no longer
    // reach him.
    EXPECT_EQ(distanceWalkedIn(game, 100), 500);
    EXPECT_TRUE(game.shows("img/game/level_complete.png"));
    // Still the five from before, so no wave has followed since the exit was reached.
    EXPECT_THAT(game.dinos(), SizeIs(5));
}

TEST(Level, TheVerdictSlidesInOverTheControls) {
    Game game(Save(), {960, 432});
    game.enterLevel();
    game.role()->setInvincible(true);
    game.role()->setX(exitOf(game).left());
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("img/game/level_complete.png"); }));
    const std::vector<Sprite*> drawn = game.all<Sprite>();
    // The place in the list of sprites stands for the order of drawing, so the larger number lies
    // on top.
    const auto place = [&](const std::string& picture) {
        return std::ranges::find_if(
                   drawn, [&](const Sprite* sprite) { return sprite->pictureName() == picture; }) -
               drawn.begin();
    };
    for (const char* control : {"weapon_btn.png", "cold_steel_btn.png", "control_left_arrow.png"}) {
        EXPECT_LT(place(control), place("img/game/level_complete.png")) << control;
    }
}

TEST(Level, EveryFifthIsPlayedAgainAsASpecialLevelWithTheShopBetween) {
    Game game(Save().level(5));
    game.enterLevel();
    std::vector<std::string> order;
    while (true) {
        const std::string map = mapOf(game).path();
        const bool isShop = map == "map/shop.tmx", isSpecial = map == "map/speicalLevelMap.tmx";
        const int level = game.stored(StoredKey::kLevel);
        order.push_back(isShop ? "shop" : format("%s %d", isSpecial ? "special" : "level", level));
        // Leaves before the fifth scene is played, since only its name is wanted.
        if (order.size() == 5) break;

        game.role()->setInvincible(true);
        // The special level is completed by kills, the other scenes by reaching the exit.
        if (isSpecial) {
            reportKills(game, 20);
        } else {
            game.role()->setX(exitOf(game).left());
        }
        ASSERT_TRUE(game.waitUntil([&] { return game.scene()->isGameCompleted(); }, 61));
        ASSERT_TRUE(waitForNextScene(game));
    }
    EXPECT_THAT(order, ElementsAre("level 5", "shop", "special 5", "shop", "level 6"));
    // Once for the normal level and once for the special one, which bears the same number.
    EXPECT_THAT(game.activity.calls, Contains("endGameLevel(5)").Times(2));
}

// As a phone ends an app in the background.
TEST(Level, ALevelEndedInItsVerdictStaysCompleted) {
    // Level and isSpecial say what is played; next and isSpecialNext say what must be stored
    // afterwards. Level 5 keeps its number, as its special level comes next, and only that one
    // leads on to 6.
    const struct {
        const char* name;
        int level;
        bool isSpecial;
        int next;
        bool isSpecialNext;
    } cases[] = {
        {"Level3", 3, false, 4, false},
        {"Level5", 5, false, 5, true},
        {"SpecialLevel5", 5, true, 6, false},
    };
    for (const auto& [name, level, isSpecial, next, isSpecialNext] : cases) {
        SCOPED_TRACE(name);
        Game game(Save().level(level));
        if (isSpecial) {
            game.enterSpecialLevel(SPECIAL_HUNT);
            reportKills(game, 20);
        } else {
            game.enterLevel();
            game.role()->setX(exitOf(game).left());
        }
        ASSERT_TRUE(game.waitUntil([&] { return game.scene()->isGameCompleted(); }));
        // Stops in the middle of the verdict. The record of the finish goes out only about two
        // seconds after completion, so it is still unsent here.
        game.wait(0.5f);
        game.instance().enterBackground();
        relaunchAfterKill(game);

        EXPECT_EQ(game.stored(StoredKey::kLevel), next);
        EXPECT_EQ(game.stored(StoredKey::kSpecialLevelNext), isSpecialNext);
        // Only the statistics record went down with the verdict.
        EXPECT_THAT(game.activity.calls, Not(Contains(format("endGameLevel(%d)", level))));
    }
}

TEST(Level, TheFinishRecordIsSentAsTheVerdictEndsOnTheWayToTheShop) {
    Game game(Save().level(3));
    game.enterLevel();
    game.role()->setX(exitOf(game).left());
    ASSERT_TRUE(game.waitUntil([&] { return game.scene()->isGameCompleted(); }));
    // The waits of 1.9 and 0.2 close in on the moment of sending, which must fall between 1.9 and
    // 2.1 seconds.
    game.wait(1.9f);
    EXPECT_THAT(game.activity.calls, Not(Contains("endGameLevel(3)")));
    game.wait(0.2f);
    EXPECT_THAT(game.activity.calls, Contains("endGameLevel(3)").Times(1));
    ASSERT_TRUE(waitForNextScene(game));
    // The change of scene must not send it a second time.
    EXPECT_THAT(game.activity.calls, Contains("endGameLevel(3)").Times(1));
}

TEST(Level, TheSpecialLevelAfterAFifthOutlastsAQuitButNotTheGame) {
    // Takes him out of whatever scene he is in, so called twice it leads from level 5 through the
    // shop into the special level.
    const auto walkOut = [](Game& game) {
        game.role()->setX(exitOf(game).left());
        ASSERT_TRUE(waitForNextScene(game));
    };
    // Launching the same game again starts the program afresh over what it has stored.
    const auto quit = [](Game& game) { game.launch(); };
    const struct {
        const char* name;
        std::function<void(Game&)> leave;
        const char* button;
        bool isSpecial;
    } cases[] = {
        {"QuitInTheShop", quit, "resume_game.png", true},
        {"QuitInTheSpecialLevel", [&](Game& game) { walkOut(game), quit(game); }, "resume_game.png",
         true},
        {"KilledInTheSpecialLevel",
         [&](Game& game) {
             walkOut(game);
             killHunter(game);
             ASSERT_TRUE(game.waitUntil([&] { return game.shows("close_button.png"); }));
             game.pressBack();
             game.tap("menu_text.png");
         },
         "start_game.png", false},
    };
    for (const auto& [name, leave, button, isSpecial] : cases) {
        SCOPED_TRACE(name);
        Game game(Save().level(5));
        game.enterLevel();
        // Brings each case into the shop. The first quits there, while the others walk out once
        // more into the special level.
        walkOut(game);
        leave(game);

        ASSERT_TRUE(game.waitUntil([&] { return game.topmost<EntryScene>(); }));
        settleMenu(game);
        game.tap(button);
        // The loading scene holds its help page until it is tapped.
        ASSERT_TRUE(game.waitUntil(
            [&] { return std::ranges::count(game.texts(), "加载完成,点击屏幕继续") > 0; }));
        game.wait(1.5f);
        game.tap(windowSize().centre());
        ASSERT_TRUE(waitForNextScene(game));
        EXPECT_EQ(mapOf(game).path() == "map/speicalLevelMap.tmx", isSpecial);
        // Resuming keeps level 5 along with its special level. After a death the new game begins
        // at level 1.
        EXPECT_EQ(game.stored(StoredKey::kLevel), isSpecial ? 5 : 1);
    }
}

TEST(Houses, HeEntersTheDoorHeStandsAtAndLeavesByATapAnywhere) {
    Game game(Save{});
    game.enterLevel();
    const Role& hunter = *game.role();
    // At 120 from the middle of the doorway he is too far off, and the same tap does nothing.
    tapDoor(game, 120);
    EXPECT_FALSE(hunter.isIndoors());

    tapDoor(game);
    game.tap(Vec2{480, 400});
    EXPECT_TRUE(game.waitUntil([&] { return game.topmost<GiftEffectNode>(); }, 3));
    // The gift appears while he still counts as inside, so the press of the trigger below comes
    // before he has left.
    EXPECT_TRUE(hunter.getIsEnterHouse());

    // The tap that takes him out fires no shot.
    game.press(Gun);
    EXPECT_FALSE(hunter.getRoleIsShootGuns());
    game.wait(0.5f);
    EXPECT_FALSE(hunter.isIndoors());
    game.wait(2.6f);
    EXPECT_FALSE(game.topmost<GiftEffectNode>());
}

TEST(Houses, EveryDoorOpensToATapOnItOrItsFrameWhereverHeStandsBeforeThem) {
    forEveryDoor([](Game& game, const Door& door) {
        const auto [sill, leafEdge, halfWidth, top] = doorwayOf(door);
        // Stand and spot are both measured from the middle of the sill. He is put back in place
        // for every tap, as the visit before may have left him elsewhere.
        const auto expectToOpen = [&](float stand, Vec2 spot) {
            game.role()->setX(sill.x + stand);
            game.step();
            EXPECT_TRUE(tapTakesHimIn(game, sill + spot))
                << "standing at " << stand << ", tapping " << spot.x << ", " << spot.y;
        };
        // From post to post, each time tapping the middle of the leaves: 82 is half their height
        // of 164.
        for (const float stand : {-halfWidth, -55.0f, 0.0f, 55.0f, halfWidth}) {
            expectToOpen(stand, {0, 82});
        }
        // The leaves' corners, the lintel's ends and middle, and the sill.
        const float corner = leafEdge - 3, edge = halfWidth - 4;
        for (const Vec2 spot : {Vec2{-corner, 3},
                                {corner, 3},
                                {-corner, 161},
                                {corner, 161},
                                {-edge, top - 4},
                                {0, top - 4},
                                {edge, top - 4},
                                {0, -8}}) {
            expectToOpen(0, spot);
        }
    });
}

// He taps as he walks up, or while the view still eases over after he has turned round.
TEST(Houses, EveryDoorOpensToATapWhileHeOrTheViewIsStillMoving) {
    forEveryDoor([](Game& game, const Door& door) {
        const Role& hunter = *game.role();
        const auto [sill, leafEdge, halfWidth, top] = doorwayOf(door);
        const Vec2 middle = sill + Vec2{0, 82};
        // He starts 50 outside the frame and is tapped in once he is 10 past its edge, with the
        // button still held, so he is walking at that moment.
        game.role()->setX(sill.x - halfWidth - 50);
        game.hold(Right);
        ASSERT_TRUE(game.waitUntil([&] { return hunter.x() > sill.x - halfWidth + 10; }, 1));
        EXPECT_TRUE(tapTakesHimIn(game, middle)) << "walking up";
        game.release(Right);

        game.role()->setX(sill.x);
        // Gives the view time to settle, so that the movement seen after the turn comes from the
        // turn alone.
        game.wait(0.5f);
        game.press(Left);
        const float view = mapOf(game).x();
        game.step();
        // Without a moving view the tap would only repeat the case of standing still.
        ASSERT_NE(mapOf(game).x(), view);
        EXPECT_TRUE(tapTakesHimIn(game, middle)) << "turned round";
        // Turns him to the right again, so that the next door starts from the same state.
        game.press(Right);
    });
}

TEST(Houses, AGiftAddsWhatItShowsToWhatIsLeft) {
    Game game(Save().gold(1000).gun(WEAPON_SHOUQIANG, 100));
    game.enterLevel();
    int gold = 1000, bullets = 100;
    for (int gift = 0; gift < 8; ++gift) {
        game.clock.sleep(std::chrono::seconds(1));
        // Each round spends a bullet before the gift comes, so a gift added to an old count, and
        // not to what is left, would show at once.
        game.press(Gun);
        --bullets;
        game.scene()->addGift({300, 200});

        GiftEffectNode* row = game.topmost<GiftEffectNode>();
        // The amount is read from the gift's own label, so what is shown is set against what is
        // added.
        const int amount = std::stoi(row->childOfType<GlyphLabel>()->text());
        const bool isGold = game.shows("buy_gold_icon_gold1.png");
        // Taken away so that the next round finds its own gift on top and does not see the gold
        // picture of this one.
        row->removeFromParent();
        (isGold ? gold : bullets) += amount;
        EXPECT_THAT(game.texts(), IsSupersetOf({std::to_string(gold), std::to_string(bullets)}));
        // The door record carries 17 for gold and 18 for bullets, followed by the amount.
        EXPECT_EQ(game.activity.calls.back(),
                  format("getRewardFromDoorRecord(%d, %d)", isGold ? 17 : 18, amount));
    }
    EXPECT_EQ(game.gold(), gold);
    // Both kinds have to turn up within the eight gifts, otherwise one of the two sums was never
    // tested.
    EXPECT_TRUE(gold > 1000 && bullets > 100) << "one kind of gift never came";
}

TEST(Houses, ADeadHunterOpensNoDoor) {
    Game game(Save().lives(1));
    game.enterLevel();
    killHunter(game);
    // The same tap at the same place opens the door to a living hunter, so here it is his death
    // alone that keeps it shut.
    tapDoor(game);
    EXPECT_FALSE(game.role()->isIndoors());
    EXPECT_TRUE(waitForRevival(game));
}

}  // namespace
