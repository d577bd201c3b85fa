// What the tests of purchases, pause and death do and look at again and again.
#pragma once

#include <gmock/gmock.h>

#include "core/CacheKeys.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "level/GameScene.h"
#include "support/Game.h"

inline constexpr char kPayButton[] = "dialog_reward_text.png", kCloseButton[] = "close_button.png";
inline constexpr char kGoldButton[] = "entry_gold_bg.png", kBulletButton[] = "add_bullet.png";
inline constexpr char kPausePanel[] = "suspend_text.png";

inline int openDialogs() { return LocalVaribles::getInstance()->getInt(CacheKey::kOpenDialogs); }

inline bool isPlaying(const Game& game) { return !game.scene()->isPaused(); }

inline int cached(const char* key) { return LocalVaribles::getInstance()->getInt(key); }

// Opens the gold or the bullet dialog from the status display, and closes the pack on top of it.
inline void openRows(Game& game, const char* button) {
    game.tap(button);
    game.tap(kCloseButton);
}

inline void payAndSucceed(Game& game) {
    game.tap(kPayButton);
    game.answerPayment(true);
}

// Walks to the right until the shop's product is in sight.
inline void walkTo(Game& game, const std::string& product) {
    game.hold(Game::Control::Right);
    EXPECT_TRUE(game.waitUntil([&] { return Game::centreOf(*game.find(product)).x < 880; }));
    game.release(Game::Control::Right);
}

inline void tapProduct(Game& game, const std::string& product) {
    walkTo(game, product);
    game.tap(product);
}

// Stands still among the dinosaurs until the resurrection is offered.
inline void loseLastLife(Game& game) {
    EXPECT_TRUE(game.waitUntil([&] { return game.shows("resurrection_gift_title.png"); }, 120));
}

// A finger that stays on a picture until it is lifted.
class Finger {
public:
    Finger(Game& game, const std::string& picture, int id)
        : game_(game), point_(Game::centreOf(*game.find(picture))), id_(id) {
        game_.touch(Game::TouchPhase::Began, point_, id_);
    }
    void lift() { game_.touch(Game::TouchPhase::Ended, point_, id_); }

private:
    Game& game_;
    engine::Vec2 point_;
    int id_;
};
