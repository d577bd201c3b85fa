// FANGTRAIL_KILLS says how many times each test kills the game, and --gtest_random_seed when.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "core/StoredKeys.h"
#include "engine/storage/Settings.h"
#include "hosts/process/Process.h"
#include "support/Game.h"

using namespace engine;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

int taskRows(const fs::path& saves) {
    Database tasks(saves / "gamedb.db3");
    Statement count = tasks.prepare("SELECT count(*) FROM taskinfo");
    return count.nextRow() ? count.intAt(0) : -1;
}

struct Killed : testing::Test {
    static int rounds() {
        const char* wanted = std::getenv("FANGTRAIL_KILLS");
        return wanted ? std::atoi(wanted) : 10;
    }

    void killWithin(Process& victim, nanoseconds span) {
        std::this_thread::sleep_for(span * std::uniform_real_distribution()(dice));
        EXPECT_EQ(victim.finishWith(SIGKILL), -SIGKILL);
    }

    // Returns how many errors the start logged.
    static int startAndQuit(const fs::path& saves) {
        Desktop game(saves);
        EXPECT_TRUE(game.reachesMenu());
        EXPECT_EQ(game.finishWith(SIGTERM), 0);
        return game.said("error: ");
    }

    const int seed = testing::UnitTest::GetInstance()->random_seed();
    const testing::ScopedTrace trace{__FILE__, __LINE__, "seed " + std::to_string(seed)};
    std::mt19937 dice{static_cast<unsigned>(seed)};
};

// The game writes nothing before it has taken its lock.
void waitForLock(Process& game, const fs::path& saves) {
    while (!exists(saves / "lock") && game.isRunning()) std::this_thread::sleep_for(100us);
}

TEST_F(Killed, InItsFirstLaunchItStartsAfreshNextTime) {
    const TemporaryDirectory undisturbed;
    Desktop model(undisturbed.path());
    waitForLock(model, undisturbed.path());
    const auto locked = steady_clock::now();
    ASSERT_TRUE(model.reachesMenu());
    const nanoseconds launchTime = steady_clock::now() - locked;
    model.finishWith(SIGTERM);
    const Settings expected(undisturbed.path() / "settings.db3");
    ASSERT_GT(taskRows(undisturbed.path()), 0);

    for (int round = 0; round < rounds() && !HasFailure(); ++round) {
        const TemporaryDirectory saves;
        Desktop victim(saves.path());
        waitForLock(victim, saves.path());
        killWithin(victim, launchTime);

        // A file that was made but not yet written to cannot be told from one that was emptied.
        const int errors = startAndQuit(saves.path());
        const fs::path setAside = saves.path() / "settings.db3.damaged";
        EXPECT_EQ(errors, exists(setAside) && is_empty(setAside));

        const Settings found(saves.path() / "settings.db3");
        for (const char* key : {StoredKey::kLevel, StoredKey::kBlood, StoredKey::kMusic,
                                StoredKey::kHookOwned, keys_of(WEAPON_SHOUQIANG).bullets}) {
            EXPECT_EQ(found.getInt(key, -1), expected.getInt(key)) << key;
        }
        EXPECT_EQ(taskRows(saves.path()), taskRows(undisturbed.path()));
    }
}

// Fights, saves as for the background, and comes back to the menu, without end. Every step is
// counted under two keys, and reported once it is flushed.
[[noreturn]] void playAndCount(Game& game, std::atomic<int>& flushed) {
    for (;;) {
        game.launch(Save().blood(100).gun(WEAPON_CHONGFENGQIANG, 900));
        game.enterLevel();
        game.hold(Game::Control::Right);
        game.hold(Game::Control::Gun);
        for (int step = 0; step < 600; ++step) {
            game.step();
            for (const char* key : {"steps", "steps again"}) settings().setInt(key, flushed + 1);
            if (settings().flush()) ++flushed;
        }
        game.instance().enterBackground();
    }
}

TEST_F(Killed, InPlayItKeepsAllThatWasFlushed) {
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& flushed = *new (shared) std::atomic<int>(0);
    Game game(Game::NotLaunched{});
    const fs::path& saves = game.saves.path();
    ASSERT_EQ(startAndQuit(saves), 0);
    const int rows = taskRows(saves);

    for (int round = 0; round < rounds() && !HasFailure(); ++round) {
        const int before = flushed;
        Process victim([&] { playAndCount(game, flushed); });
        while (flushed == before && victim.isRunning()) std::this_thread::sleep_for(1ms);
        killWithin(victim, 100ms);

        EXPECT_EQ(startAndQuit(saves), 0);
        const Settings found(saves / "settings.db3");
        EXPECT_GE(found.getInt("steps"), flushed);
        EXPECT_EQ(found.getInt("steps again"), found.getInt("steps"));
        EXPECT_EQ(taskRows(saves), rows);
    }
    munmap(shared, sizeof flushed);
}

}  // namespace
