// Short cuts for tests that play in a real scene.
#pragma once

#include <gtest/gtest.h>

#include "actors/Role.h"
#include "core/CacheKeys.h"
#include "core/GameHelper.h"
#include "core/HelperFunction.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/storage/Database.h"
#include "engine/storage/Settings.h"
#include "engine/tilemap/TileMap.h"
#include "level/GameScene.h"
#include "support/Game.h"

namespace play {

// Unlike Game::enterLevel, returns on the level's first frame.
inline void startLevel() {
    LocalVaribles::getInstance()->setBool(CacheKey::kNextIsLevel, true);
    engine::settings().setBool(StoredKey::kSpecialLevelNext, false);
    HELPER_FUNCITON_4_GAME::loadingPlist(LOADING_GAME_FROM_SHOP, {});
    engine::director().runScene(GameScene::createScene());
}

inline engine::TileMap& mapOf(const Game& game) {
    return *static_cast<engine::TileMap*>(game.role()->parent());
}

inline engine::Rect exitOf(const Game& game) {
    return GameHelper::getRectFromValue(*mapOf(game).group("complete")->object("complete"));
}

// Pixels, to the right.
inline float distanceWalkedIn(Game& game, int steps) {
    const float start = game.role()->x();
    game.step(steps);
    return game.role()->x() - start;
}

inline void reportKills(const Game& game, int kills) {
    for (int kill = 0; kill < kills; ++kill) {
        game.scene()->dino_dead(WEAPON_COLD_STEEL, true, DINO_BAOLONG);
    }
}

inline void killHunter(const Game& game) {
    game.role()->setInvincible(false);
    game.role()->getDamaged(1000, FACE_LEFT);
}

inline bool waitForRevival(Game& game) {
    return game.waitUntil([&] { return !game.role()->getIsDead(); }, 5);
}

// Launches again on the settings that a kill at this moment would leave: those last flushed.
inline void relaunchAfterKill(Game& game) {
    const std::filesystem::path file = game.saves.path() / "settings.db3";
    Save flushed;
    {
        engine::Database disk(file);
        engine::Statement rows = disk.prepare("SELECT key, value FROM settings");
        while (rows.nextRow()) flushed.set(rows.textAt(0), rows.intAt(1));
    }
    // Nor would it say any more to the Java side.
    const auto calls = game.activity.calls;
    game.shutDown();
    game.activity.calls = calls;
    for (const char* journal : {"", "-wal", "-shm"}) {
        std::filesystem::remove(std::filesystem::path(file) += journal);
    }
    game.launch(flushed);
}

// Through the loading scene, until the next scene's controls are live.
inline bool waitForNextScene(Game& game) {
    return game.waitUntil([&] { return !game.scene(); }) &&
           game.waitUntil([&] { return game.scene() && game.scene()->isCanHandleRoleControl(); });
}

}  // namespace play
