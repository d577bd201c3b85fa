// When pictures are read. These tests take the files away, so that a late read is an error.
#include <gtest/gtest.h>

#include "actors/Door.h"
#include "actors/Role.h"
#include "core/HelperFunction.h"
#include "core/Toast.h"
#include "engine/render/FrameCache.h"
#include "support/Game.h"

using namespace engine;

namespace {

class Preload : public testing::Test {
protected:
    Preload() {
        // Gives the game a copy of the assets to lose its files from.
        game.replaceAsset("nothing", std::nullopt);
        // Owning the gun finishes a task at the first report.
        game.launch(Save().level(16).gun(WEAPON_JIGUANQIANG, 900, 20));
    }

    void losePictures() {
        for (const auto& file : std::filesystem::recursive_directory_iterator(FANGTRAIL_ASSETS)) {
            if (file.path().extension() != ".png") continue;
            game.replaceAsset(file.path().lexically_relative(FANGTRAIL_ASSETS), std::nullopt);
        }
    }

    Game game{Game::NotLaunched{}};
};

TEST_F(Preload, ASheetThatStaysInTheNextSetIsNotDecodedAgain) {
    HELPER_FUNCITON_4_GAME::loadingPlist(LOADING_GAME_FROM_ENTRY, {});
    losePictures();
    HELPER_FUNCITON_4_GAME::loadingPlist(LOADING_GAME_FROM_SHOP, {});
    EXPECT_TRUE(frames().contains("blood.png"));
}

TEST_F(Preload, ALevelIsPlayedToItsEndWithoutReadingAPicture) {
    game.enterLevel();
    losePictures();
    game.role()->setInvincible(true);

    Door* house = game.all<Door>().front();
    game.role()->setX(house->getDoorClickBox().midX());
    game.step();
    game.tap(house->parent()->toWorld().apply(house->getDoorClickBox().centre()));
    EXPECT_TRUE(game.waitUntil([&] { return game.topmost<Toast>() != nullptr; }));
    EXPECT_TRUE(game.waitUntil([&] { return !house->getIsCanGetReward(); }));
    game.tap(windowSize().centre());
    game.wait(1);

    game.hold(Game::Control::Right);
    game.hold(Game::Control::Gun);
    EXPECT_TRUE(game.waitUntil([&] { return game.shows("img/game/level_complete.png"); }, 60));
}

}  // namespace
