// Whether memory comes back, over many rounds of level, shop and menu.
#include <gtest/gtest.h>

#include <fstream>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/WindowedGame.h"
#include "core/CacheKeys.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "frontend/GameSplashScene.h"

using namespace engine;

namespace {

constexpr GameSplashScene::TO_PLACE_ENUM kRound[] = {GameSplashScene::TO_PLACE_GAME_FROM_ENTRY,
                                                     GameSplashScene::TO_PLACE_SHOP,
                                                     GameSplashScene::TO_PLACE_ENTRY};
constexpr int kEarlyChanges = 10;
// A level's map is drawn from the time of day. That repeats after so many changes, so that the 10th
// and the 100th end on the same map.
constexpr int kChangesPerCycle = 45;

double megabytes(const std::string& statusField) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != statusField;) continue;
    double kilobytes = 0;
    EXPECT_TRUE(status >> kilobytes) << "the system does not tell " << statusField;
    return kilobytes * 1024 / 1e6;
}

// OpenGL holds on to a freed texture until further frames are drawn, so some have to be.
void drawSometimes(WindowedGame& game, int frames) {
    for (int i = 0; i < frames; ++i) {
        game.frame();
        game.step(9);
    }
}

// By way of the loading scene, as in play.
void changeScene(WindowedGame& game, GameSplashScene::TO_PLACE_ENUM place) {
    LocalVaribles::getInstance()->setBool(CacheKey::kNextIsLevel,
                                          place != GameSplashScene::TO_PLACE_SHOP);
    director().replaceScene(GameSplashScene::createScene(place));
    drawSometimes(game, 5);
    EXPECT_TRUE(game.waitUntil([&] {
        game.tap(Vec2{});
        return !game.topmost<GameSplashScene>();
    }));
    drawSometimes(game, 6);
}

}  // namespace

void sceneChanges(benchmark::State& state) {
    WindowedGame game{Save()};
    engine::settings().setBool(StoredKey::kSpecialLevelNext, false);
    const std::time_t start = game.clock.now();
    int changes = 0;
    double early = 0;
    for (auto _ : state) {
        game.clock.sleep(ceil<std::chrono::seconds>(game.clock.elapsed()) - game.clock.elapsed());
        game.clock.setNow(start + changes % kChangesPerCycle);
        const auto place = kRound[changes % std::size(kRound)];
        state.SetIterationTime(secondsFor([&] { changeScene(game, place); }));
        if (++changes == kEarlyChanges) early = megabytes("VmRSS:");
    }
    const double late = megabytes("VmRSS:");
    report({format("memory after %d scene changes, against after %d", changes, kEarlyChanges),
            late / early, 1.05, "x", format("%.1f MB against %.1f MB resident", late, early)});
    report({"peak memory", megabytes("VmHWM:"), 200, "MB",
            "resident, with the libraries and the software OpenGL"});
}
