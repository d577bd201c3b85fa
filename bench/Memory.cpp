// Whether memory comes back, over many rounds of level, shop and menu.
#include <gtest/gtest.h>

#include <fstream>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/WindowedGame.h"
#include "core/CacheKeys.h"
#include "core/LocalVaribles.h"
#include "engine/base/Log.h"
#include "frontend/GameSplashScene.h"

using namespace engine;

namespace {

constexpr GameSplashScene::TO_PLACE_ENUM kRound[] = {GameSplashScene::TO_PLACE_GAME_FROM_ENTRY,
                                                     GameSplashScene::TO_PLACE_SHOP,
                                                     GameSplashScene::TO_PLACE_ENTRY};
constexpr int kEarlyChanges = 10;
// A level's map is drawn from the time of day. That repeats after so many changes, so that the 10th
// and the 100th end on the same map.
constexpr int kChangesPerCycle = 9;

double megabytes(const std::string& statusField) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != statusField;) continue;
    double kilobytes = 0;
    EXPECT_TRUE(status >> kilobytes) << "the system does not tell " << statusField;
    return kilobytes * 1024 / 1e6;
}

// By way of the loading scene, as in play; a frame is drawn now and then.
void changeScene(WindowedGame& game, GameSplashScene::TO_PLACE_ENUM place) {
    LocalVaribles::getInstance()->setBool(CacheKey::kNextIsLevel,
                                          place != GameSplashScene::TO_PLACE_SHOP);
    director().replaceScene(GameSplashScene::createScene(place));
    game.frame();
    EXPECT_TRUE(game.waitUntil([&] {
        game.tap(Vec2{});
        return !game.topmost<GameSplashScene>();
    }));
    for (int second = 0; second < 3; ++second) {
        game.wait(1);
        game.frame();
    }
}

}  // namespace

void sceneChanges(benchmark::State& state) {
    WindowedGame game{Save()};
    LocalVaribles::getInstance()->setBool(CacheKey::kNextIsSpecial, false);
    const std::time_t start = game.clock.now();
    int changes = 0;
    double early = 0;
    for (auto _ : state) {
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
