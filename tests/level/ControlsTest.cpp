// From the fingers to the hunter: the on-screen controls, walking, the camera and the status
// display.
#include <gmock/gmock.h>

#include "core/Sounds.h"
#include "core/StoredKeys.h"
#include "engine/text/GlyphLabel.h"
#include "engine/ui/ProgressBar.h"
#include "level/Play.h"
#include "shop/BulletGiftDialog.h"

using namespace engine;
using namespace testing;
using namespace play;
using enum ControlLayer::Control;
using enum TouchPhase;

namespace {

// Writes a press as a capital letter and a release as a small one.
struct ControlLog : ControlDelegate {
    void left_btn_down() override { text += 'L'; }
    void left_btn_up() override { text += 'l'; }
    void right_btn_down() override { text += 'R'; }
    void right_btn_up() override { text += 'r'; }
    void gun_btn_down() override { text += 'G'; }
    void gun_btn_up() override { text += 'g'; }
    void cool_steel_btn_down() override { text += 'C'; }
    void cool_steel_btn_up() override { text += 'c'; }

    std::string text;
};

long timesPlayed(const Game& game, const char* effect) {
    return std::ranges::count(game.speaker.effects, effect);
}

// Each case lists batches of touches and the exact reports they must cause. A control belongs to
// the finger that pressed it: while one arrow is held, a second finger on the other does nothing,
// and lifting that finger does not release the first. Gun and hook exclude each other in the same
// way, but an arrow and the gun can be held together.
TEST(Controls, EachIsHeldByTheFingerThatPressedIt) {
    Game game;
    HELPER_FUNCITON_4_GAME::loadingPlist(LOADING_GAME_FROM_SHOP, {});
    const auto at = [layer = ControlLayer::create()](ControlLayer::Control control) {
        return layer->getControlBox(control).centre();
    };
    const Vec2 left = at(Left), right = at(Right), gun = at(Gun), hook = at(ColdSteel);
    const Vec2 away{480, 400};

    struct Batch {
        void (ControlLayer::*phase)(const Touches&);
        Touches touches;
    };
    constexpr auto began = &ControlLayer::touches_began, moved = &ControlLayer::touches_moved,
                   ended = &ControlLayer::touches_ended;
    // A batch of three touches is ignored whole. In the last case only the finger that comes down
    // alone is reported, and the later batches of three neither move nor release it.
    const Touches three{{0, right}, {1, gun}, {2, away}};
    // clang-format off
    const std::pair<const char*, std::vector<Batch>> cases[] = {
        {"GLlg",   {{began, {{0, gun}, {1, left}}}, {ended, {{1, away}, {0, away}}}}},
        {"L",      {{began, {{0, left}}}, {began, {{1, right}}}, {moved, {{1, right}}}, {ended, {{1, left}}}}},
        {"Cc",     {{began, {{0, hook}}}, {began, {{1, gun}}}, {ended, {{1, gun}}}, {ended, {{0, hook}}}}},
        {"LlRrL",  {{began, {{0, left}}}, {moved, {{0, right}}}, {moved, {{0, left}}}, {moved, {{0, away}}}}},
        {"",       {{began, {{0, away}}}, {moved, {{0, left}}}, {ended, {{0, left}}}}},
        {"G",      {{began, {{0, gun}}}, {moved, {{0, hook}}}}},
        {"L",      {{began, three}, {began, {{0, left}}}, {moved, three}, {ended, three}}},
    };
    // clang-format on
    for (const auto& [reports, batches] : cases) {
        // A fresh log and layer for each case, so no finger stays held from the one before. In
        // "LlRrL" the finger slides from left to right and back, and each change releases the old
        // arrow first. Sliding off into the open then releases nothing. A finger on the gun, in
        // contrast, keeps the gun even when it slides onto the hook.
        ControlLog log;
        const Handle<ControlLayer> layer = ControlLayer::create();
        layer->setGameControlDelegate(&log);
        for (const Batch& batch : batches) (layer.get()->*batch.phase)(batch.touches);
        EXPECT_EQ(log.text, reports);
    }
}

// He walks 5 units a step, so 10 steps make 50. A pistol shot or a swing holds him in place, while
// the other gun fires as he walks.
TEST(Controls, HeWalksUntilTheMapsEdgeAndStandsStillForASingleShotOrASwing) {
    Game game(Save().gun(WEAPON_CHONGFENGQIANG, 50).gun(WEAPON_SHOUQIANG, 50));
    game.enterLevel();
    game.role()->setInvincible(true);
    game.hold(Left);
    game.step(60);
    // The edge stops him at 60, not at 0, however long the arrow is held.
    EXPECT_EQ(game.role()->x(), 60);
    game.release(Left);

    // Held through both rounds of the loop, so the 50 of the second round also shows that he walks
    // on by himself once the first action is over.
    game.hold(Right);
    for (const auto button : {Gun, ColdSteel}) {
        EXPECT_EQ(distanceWalkedIn(game, 10), 50);
        game.press(button);
        EXPECT_EQ(distanceWalkedIn(game, 5), 0);
        // Neither may cut the other short.
        game.press(button == Gun ? ColdSteel : Gun);
        game.wait(1);
    }
    EXPECT_EQ(timesPlayed(game, shouqiang_effect), 1);
    EXPECT_EQ(timesPlayed(game, coldsteel_swap_effect), 1);

    game.tap("shouqiang_with_bg.png");
    game.hold(Gun);
    EXPECT_EQ(distanceWalkedIn(game, 10), 50);
    game.release(Right);
    EXPECT_EQ(distanceWalkedIn(game, 10), 0);
}

// Both fingers lift while the game is paused. After it resumes he must stand still and the gun
// must stay silent, so its sound has been heard once, from before the pause. The presses at the
// end show that the controls still work.
TEST(Controls, AFingerLiftedDuringAPauseHoldsNothingAfterIt) {
    Game game(Save().gun(WEAPON_JIGUANQIANG, 50));
    game.enterLevel();
    game.hold(Right);
    game.hold(Gun);
    game.pressBack();
    game.release(Right);
    game.release(Gun);
    game.pressBack();
    EXPECT_EQ(distanceWalkedIn(game, 20), 0);
    EXPECT_EQ(timesPlayed(game, jiguanqiang_effect), 1);

    game.hold(Left);
    EXPECT_EQ(distanceWalkedIn(game, 2), -10);
    game.press(ColdSteel);
    EXPECT_EQ(timesPlayed(game, coldsteel_swap_effect), 1);
}

// The arrow is let go while he is dead. That release still has to count, or he would set off as
// soon as he is revived.
TEST(Controls, AnArrowLetGoInDeathDoesNotWalkTheRevivedHunter) {
    Game game(Save().lives(1));
    game.enterLevel();
    game.hold(Right);
    killHunter(game);
    game.release(Right);
    ASSERT_TRUE(waitForRevival(game));
    EXPECT_EQ(distanceWalkedIn(game, 10), 0);
}

// The system may cancel a touch instead of ending it, and the arrow has to be released just the
// same.
TEST(Controls, ACancelledTouchLetsGo) {
    Game game(Save{});
    game.enterLevel();
    const Vec2 arrow = *game.scene()->getLiveControlPoint(Right);
    game.touch(Began, arrow);
    EXPECT_EQ(distanceWalkedIn(game, 2), 10);
    game.touch(Cancelled, arrow);
    EXPECT_EQ(distanceWalkedIn(game, 2), 0);
}

// The first press fires the only bullet and brings the offer at once, with the sound of an empty
// gun. The second fires nothing, so the shot stays at one while the empty sound reaches two.
TEST(Firing, TheLastBulletBringsTheOfferAndAnEmptyGunNeverFires) {
    Game game(Save().gun(WEAPON_JIGUANQIANG, 1));
    game.enterLevel();
    for (int press = 1; press <= 2; ++press) {
        game.hold(Gun);
        EXPECT_TRUE(game.scene()->isPaused());
        EXPECT_THAT(game.all<BulletGiftDialog>(), SizeIs(1));
        game.release(Gun);
        game.tap("close_button.png");
        game.wait(0.5f);
        ASSERT_FALSE(game.scene()->isPaused());
        EXPECT_EQ(timesPlayed(game, jiguanqiang_effect), 1);
        EXPECT_EQ(timesPlayed(game, no_bullet_effect), press);
    }
}

// With no gun owned there is nothing to fire or to sell bullets for. The press logs one error, and
// the level goes on without a pause or a dialog.
TEST(Firing, ASaveThatOwnsNoGunOffersNothingAndPlaysOn) {
    Game game(
        Save().set(keys_of(WEAPON_SHOUQIANG).owned, 0).set(keys_of(WEAPON_SHOUQIANG).bullets, 0));
    game.enterLevel();
    game.press(Gun);
    EXPECT_EQ(game.log.takeErrors("不可能没有武器"), 1);
    EXPECT_FALSE(game.scene()->isPaused());
    EXPECT_FALSE(game.topmost<BulletGiftDialog>());
}

// Presses are counted for each gun apart. From 298, the first press makes 299 and the second 300,
// which brings the offer. Counting then starts again, so one more press leaves 1, and the shotgun
// stays at 299 throughout.
TEST(Firing, EveryThreeHundredthPressOfOneGunBringsItsOffer) {
    const char *pistol = keys_of(WEAPON_SHOUQIANG).presses,
               *shotgun = keys_of(WEAPON_PENZI).presses;
    Game game(Save().set(pistol, 298).set(shotgun, 299));
    game.enterLevel();
    game.press(Gun);
    EXPECT_FALSE(game.scene()->isPaused());
    game.press(Gun);
    EXPECT_TRUE(game.scene()->isPaused());
    EXPECT_THAT(game.all<BulletGiftDialog>(), SizeIs(1));

    game.tap("close_button.png");
    game.press(Gun);
    game.launch();
    EXPECT_EQ(game.stored(pistol), 1);
    EXPECT_EQ(game.stored(shotgun), 299);
}

TEST(StatusDisplay, FollowsEachGunsBulletsTheGoldAndTheBlood) {
    Game game(Save().gold(70).blood(37).lives(-1).gun(WEAPON_PENZI, 9).gun(WEAPON_SHOUQIANG, 20));
    game.enterLevel();
    EXPECT_THAT(game.texts(), UnorderedElementsAre("20", "70", ":0"));
    EXPECT_EQ(game.topmost<ProgressBar>()->percentage(), 37);

    game.press(Gun);
    // Adds to the gold despite its name: 70 and 12 make the 82 expected below.
    game.scene()->set_gold_num(12);
    game.role()->getDamaged(15, FACE_LEFT);
    EXPECT_THAT(game.texts(), UnorderedElementsAre("19", "82", ":0"));
    EXPECT_EQ(game.topmost<ProgressBar>()->percentage(), 22);

    // Tapping the picture of the gun in hand changes to the other one. The shotgun goes from 9 to
    // 8, and the pistol is found again at 19.
    game.tap("shouqiang_with_bg.png");
    game.press(Gun);
    EXPECT_THAT(game.texts(), Contains("8"));
    game.tap("penzi_with_bg.png");
    EXPECT_THAT(game.texts(), Contains("19"));
    game.press(Gun);

    // The last pistol shot is checked only here, after a new launch, as 18 in the store.
    game.launch();
    EXPECT_EQ(game.bullets(WEAPON_SHOUQIANG), 18);
    EXPECT_EQ(game.bullets(WEAPON_PENZI), 8);
    EXPECT_EQ(game.gold(), 82);
    EXPECT_EQ(game.stored(StoredKey::kBlood), 22);
}

TEST(StatusDisplay, ABulletCountOfAnyLengthStaysBetweenTheTimesSignAndThePlus) {
    // Compares in world coordinates, because the labels and pictures may sit under different
    // parents.
    const auto box = [](const Node* node) { return node->toWorld().apply(Rect::of(node->size())); };
    for (const int bullets : {7, 999, 1248, 12000}) {
        SCOPED_TRACE(bullets);
        Game game(Save().gun(WEAPON_SHOUQIANG, bullets));
        game.enterLevel();
        const auto labels = game.all<GlyphLabel>();
        // Finds the label by its text, so it must show the count in full, from one digit to five.
        const auto count = std::ranges::find(labels, std::to_string(bullets), &GlyphLabel::text);
        ASSERT_NE(count, labels.end());
        const Rect digits = box(*count);
        EXPECT_GT(digits.width, 0);
        EXPECT_LT(box(game.find("cheng.png")).right(), digits.left());
        EXPECT_LT(digits.right(), box(game.find("add_bullet.png")).left());
        EXPECT_TRUE(box(game.find("bullet_num_bg.png")).encloses(digits));
    }
}

// The sum of the map's x and his own is his place on the screen. On a width of 960 he stands 60
// off the middle, at 420 when facing right and at 540 when facing left, which leaves more room
// ahead of him. At the start the map stays at 0, so nothing beyond its left edge shows.
TEST(Camera, KeepsHimBehindTheMiddleAndEasesOverWhenHeTurns) {
    Game game(Save{});
    game.enterLevel();
    Role& hunter = *game.role();
    const TileMap& map = mapOf(game);
    hunter.setInvincible(true);
    EXPECT_EQ(map.x(), 0);

    // Far from either edge, so that neither limits the camera. It follows this leap within one
    // step, and only a turn is eased.
    hunter.setX(2000);
    game.step();
    EXPECT_EQ(map.x() + hunter.x(), 420);
    for (const auto& [arrow, onScreen] : {std::pair{Left, 540}, {Right, 420}}) {
        game.hold(arrow);
        for (int step = 0; step < 60; ++step) {
            const float before = map.x();
            game.step();
            // Turning moves him 120 across the screen while he walks 300 in 60 steps. The map
            // therefore has to cover 420, or 7 a step on average, within the limit of 8.
            ASSERT_LE(std::abs(map.x() - before), 8);
        }
        EXPECT_EQ(map.x() + hunter.x(), onScreen);
        game.release(arrow);
    }
    EXPECT_THAT(game.all<TileMap>(), AllOf(SizeIs(2), Each(Property(&Node::x, map.x()))));

    hunter.setX(map.width() - 100);
    game.step();
    // Near the right end the map stops with its edge on the screen's edge, and he leaves his usual
    // place instead.
    EXPECT_EQ(map.x() + map.width(), 960);
}

}  // namespace
