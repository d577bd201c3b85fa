/*
 * Puts each of three scenes on stage in a fresh Game and checks where it ends up. Taps, touches
 * and waits reach the scene through Game, while the expectations read the director or the sprite
 * found as kPlaceholder.
 */
#include <gmock/gmock.h>

#include "frontend/HelloWorld.h"
#include "frontend/NewTest1.h"
#include "frontend/Pictures.h"
#include "frontend/TestScene.h"
#include "support/Game.h"

using namespace engine;

namespace {

TEST(DevelopmentScenes, HelloWorldsButtonEndsTheGame) {
    Game game;
    director().runScene(HelloWorld::createScene());
    game.tap(kPlaceholder);
    EXPECT_TRUE(director().hasEnded());
}

TEST(DevelopmentScenes, NewTest1PlaysItsActionsToTheEnd) {
    Game game;
    director().runScene(NewTest1::createScene());
    game.wait(5);
    EXPECT_NEAR(game.find(kPlaceholder)->x(), 400, 0.01);
    EXPECT_NEAR(game.find(kPlaceholder)->y(), 300, 0.01);
}

TEST(DevelopmentScenes, TestScenesCameraFollowsAndEasesOverAfterATurn) {
    Game game;
    director().runScene(TestScene::createScene());
    const Sprite& marker = *game.find(kPlaceholder);
    const Vec2 leftArrow{100, 100}, rightArrow{400, 100};
    const float middle = windowSize().width / 2, lead = marker.width() / 2;

    game.touch(TouchPhase::Began, rightArrow);
    game.wait(3);
    EXPECT_FLOAT_EQ(Game::centreOf(marker).x, middle - lead);

    game.touch(TouchPhase::Moved, leftArrow);
    game.touch(TouchPhase::Ended, leftArrow);
    game.step();
    // The turn moves the marker from half its width left of the middle to half its width right,
    // marker.width() in all. One step covers about 6 of that, and the following second the rest.
    EXPECT_NEAR(Game::centreOf(marker).x, middle - lead + 6, 1);
    game.wait(1);
    EXPECT_FLOAT_EQ(Game::centreOf(marker).x, middle + lead);
}

}  // namespace
