/*
 * Checks the loading scene on its ways from menu to level and between level and shop. From the
 * menu, a first game shows a help picture and waits for a tap once its invitation has appeared;
 * between level and shop the scene goes on without one. The tests follow this through
 * game.scene(), which is empty until the next scene has taken over, and through the frame cache,
 * which shows whose sheets are loaded.
 */
#include "frontend/GameSplashScene.h"

#include <gmock/gmock.h>

#include "core/CacheKeys.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/render/FrameCache.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextLabel.h"
#include "frontend/Pictures.h"
#include "support/FrontEnd.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kAnywhere{300, 300};

TEST(LoadingScene, TheHelpPictureWaitsForATapAndThenStartsOneLevel) {
    Game game;
    settleMenu(game);
    game.tap("start_game.png");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("img/entry/help.png"); }));
    // These taps fall about 0.5 and 1.5 seconds after the picture appears, too early to count.
    // They must not be remembered either, so the scene is still waiting five seconds later.
    for (const float wait : {0.5f, 1.0f}) {
        game.wait(wait);
        game.tap(kAnywhere);
    }
    game.wait(5);
    ASSERT_FALSE(game.scene()) << "taps count only once the invitation has faded in";
    EXPECT_THAT(game.texts(), ElementsAre("加载完成,点击屏幕继续"));

    // Two fingers in one event and another tap straight after give three chances to start the
    // level. One scene entry and one level record show that only one was used.
    const Touches twoFingers{{0, kAnywhere}, {1, kAnywhere}};
    director().touch(TouchPhase::Began, twoFingers);
    director().touch(TouchPhase::Ended, twoFingers);
    game.tap(kAnywhere);
    game.wait(1);
    EXPECT_TRUE(game.scene());
    EXPECT_EQ(game.stored(StoredKey::kSceneEntries), 1);
    EXPECT_EQ(std::ranges::count(game.activity.calls, "startGameLevelRecord(1)"), 1);
}

TEST(LoadingScene, TheInvitationBlinksOnItsPlateBelowTheHelpCards) {
    for (const Size screen : {Size{960, 540}, {960, 640}, {853, 640}, {960, 432}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Game game(Game::NotLaunched{}, screen);
        game.launch();
        settleMenu(game);
        game.tap("start_game.png");
        ASSERT_TRUE(game.waitUntil([&] { return game.find("counter_plate.png"); }));
        const Sprite* plate = game.find("counter_plate.png");
        const auto* invitation = game.topmost<TextLabel>();
        ASSERT_TRUE(invitation);
        const Sprite* page = game.find(kGameHelpPage);
        const std::vector<Node*> drawn = game.all<Node>();
        // The position in this list stands for the drawing order, where later nodes lie on top:
        // page, then plate, then invitation.
        EXPECT_LT(std::ranges::find(drawn, page), std::ranges::find(drawn, plate));
        EXPECT_LT(std::ranges::find(drawn, plate), std::ranges::find(drawn, invitation));

        const Rect onPlate = plate->toWorld().apply(Rect::of(plate->size()));
        EXPECT_TRUE(onPlate.encloses(invitation->toWorld().apply(Rect::of(invitation->size()))));
        // The lower edge of the help cards in world units. The distance below the centre is
        // measured on the unscaled page, so it is multiplied by the page's scale before it is
        // subtracted.
        const float cards = page->toWorld().apply(page->size().centre()).y -
                            kHelpCardsBelowCentre * page->scale().y;
        EXPECT_LT(onPlate.top(), cards);
        // Through the fade-in and two blinks, never an empty plate.
        for (int moment = 0; moment < 14; ++moment) {
            EXPECT_EQ(plate->opacity(), invitation->opacity()) << moment;
            game.wait(0.5f);
        }
    }
}

TEST(LoadingScene, GoesOnByItselfBetweenLevelAndShopWithOnlyTheirSheets) {
    Game game{Save()};
    engine::settings().setBool(StoredKey::kSpecialLevelNext, false);
    // The shop comes first, so the second round starts with the shop's sheets loaded and also
    // checks that they are gone once the level is on.
    for (const auto place :
         {GameSplashScene::TO_PLACE_SHOP, GameSplashScene::TO_PLACE_GAME_FROM_SHOP}) {
        const bool isLevel = place != GameSplashScene::TO_PLACE_SHOP;
        LocalVaribles::getInstance()->setBool(CacheKey::kNextIsLevel, isLevel);
        director().replaceScene(GameSplashScene::createScene(place));
        game.wait(0.5f);
        const Sprite* word = game.find("loading_text.png");
        ASSERT_TRUE(word);
        EXPECT_TRUE(Rect::of(windowSize()).encloses(word->toWorld().apply(Rect::of(word->size()))));

        game.wait(1.5f);
        EXPECT_TRUE(game.scene());
        EXPECT_FALSE(frames().contains("loading_title.png"));
        EXPECT_FALSE(frames().contains("start_game.png"));
        // This frame belongs to the shop's side: present after the first round, absent after the
        // second.
        EXPECT_EQ(frames().contains("task_get_text.png"), !isLevel);
    }
}

}  // namespace
