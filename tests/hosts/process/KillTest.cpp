// FANGTRAIL_KILLS says how many times each test kills the game, and --gtest_random_seed when.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "actors/Role.h"
#include "core/StoredKeys.h"
#include "engine/storage/Settings.h"
#include "hosts/process/Process.h"
#include "shop/Shopping.h"
#include "support/FrontEnd.h"
#include "support/Game.h"

using namespace engine;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// A count query yields one row even for an empty table, so -1 stands apart from a real count of 0.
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

    // Sleeps for a random share of the span, from none to nearly all of it. The expected -SIGKILL
    // also exposes a victim that ended by itself: finishWith sends no signal to a finished process
    // and returns its own exit code instead.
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
    // Held as a member, so that every failure in the test's body names the seed. The dice start
    // from it, and the same seed repeats the same sequence of waits.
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
    // Measured from the lock to the menu, the stretch in which the first launch writes its files.
    // Each victim is killed at a random point of a stretch this long, counted from its own lock.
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
        // The comparison turns the condition into 0 or 1. An empty settings file that was set
        // aside accounts for exactly one logged error, and after any other kill the next start has
        // to log none.
        EXPECT_EQ(errors, exists(setAside) && is_empty(setAside));

        const Settings found(saves.path() / "settings.db3");
        for (const char* key : {StoredKey::kLevel, StoredKey::kBlood, StoredKey::kMusic,
                                StoredKey::kHookOwned, keys_of(WEAPON_SHOUQIANG).bullets}) {
            // The fallback of -1 keeps a key that is missing from the restarted save from passing
            // as an ordinary default.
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
            // Both keys get the same number before a single flush, so a store that kept just part
            // of a flush would show two different numbers. The counter moves only after the flush
            // has succeeded, and so never runs ahead of the disk.
            for (const char* key : {"steps", "steps again"}) settings().setInt(key, flushed + 1);
            if (settings().flush()) ++flushed;
        }
        game.instance().enterBackground();
    }
}

TEST_F(Killed, InPlayItKeepsAllThatWasFlushed) {
    // A shared anonymous mapping stays common to both processes after a fork. The parent can
    // therefore read the victim's count even after the kill, where an ordinary variable would have
    // been copied.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& flushed = *new (shared) std::atomic<int>(0);
    Game game(Game::NotLaunched{});
    const fs::path& saves = game.saves.path();
    // An undisturbed first start creates the files, so the rounds test kills in play and not in a
    // first launch. It also gives the row count that every later start must keep.
    ASSERT_EQ(startAndQuit(saves), 0);
    const int rows = taskRows(saves);

    for (int round = 0; round < rounds() && !HasFailure(); ++round) {
        // The count carries on from round to round, so waiting for it to change makes sure that
        // this victim has flushed at least once before the clock for its kill starts.
        const int before = flushed;
        Process victim([&] { playAndCount(game, flushed); });
        while (flushed == before && victim.isRunning()) std::this_thread::sleep_for(1ms);
        killWithin(victim, 100ms);

        EXPECT_EQ(startAndQuit(saves), 0);
        const Settings found(saves / "settings.db3");
        // At least, not exactly: a kill between the flush and the increment leaves 42 on disk
        // while the counter still says 41. A smaller number on disk would mean that a flushed step
        // was lost.
        EXPECT_GE(found.getInt("steps"), flushed);
        EXPECT_EQ(found.getInt("steps again"), found.getInt("steps"));
        EXPECT_EQ(taskRows(saves), rows);
    }
    munmap(shared, sizeof flushed);
}

// Memory that a test and the copy of itself that it kills both see.
template <class T>
class Shared {
public:
    // Builds the value inside a shared mapping, which a process forked later inherits. It has to
    // exist before the victim is started, or the two would not see the same memory.
    Shared()
        : value_(new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS,
                           -1, 0)) T()) {}
    // Only returns the pages. The value's own destructor does not run, so this suits types that
    // have nothing to release.
    ~Shared() { munmap(value_, sizeof(T)); }
    T* operator->() const { return value_; }

private:
    T* value_;
};

// The victim tells when it is ready for the deed, and waits for the word to do it.
struct Cue {
    std::atomic<bool> ready = false, go = false;

    void waitForGo() {
        ready = true;
        while (!go) std::this_thread::sleep_for(100us);
    }
};

// Adds a handshake to the kill, so that the slow launch and the way to the right screen stay
// outside the random span. The tests fork a victim from a game not running in the parent, let it
// do one deed, and read what reached the disk.
struct KilledAtTheDeed : Killed {
    // Sets the victim going, and kills it within the span.
    void killDuring(Process& victim, nanoseconds span) {
        while (!cue->ready && victim.isRunning()) std::this_thread::sleep_for(100us);
        cue->go = true;
        killWithin(victim, span);
        // Safe to reset only now: killWithin has waited for the victim's end, so nobody reads the
        // old cue, and the next victim starts with both flags down.
        cue->ready = cue->go = false;
    }
    void startAfresh() {
        // Some tests launch the game in this process to check the outcome. It has to let go of its
        // files before they are removed, and the next victim must not inherit a running game.
        game.shutDown();
        for (const auto& file : fs::directory_iterator(game.saves.path())) fs::remove(file);
    }
    // A few dozen.
    static int kills() { return 3 * rounds(); }

    Game game{Game::NotLaunched{}};
    Shared<Cue> cue;
    int caughtHalfway = 0;  // kills that fell where the old way of storing went wrong
};

constexpr int kReward = 100;

// The rule is that gold equals 100 times the number of rows marked as taken. With 3 rows marked,
// the next launch has to show 300 gold and 37 rows still to claim.
TEST_F(KilledAtTheDeed, AtAClaimTheRewardIsPaidAndTheRowMarkedOrNeither) {
    shipTasks(game, std::vector<TestTask>(
                        40, {.reward = std::to_string(kReward), .state = ROW_CLAIMABLE}));
    const auto claimOneAfterAnother = [&] {
        game.launch(Save().gold(0));
        settleMenu(game);
        game.tap("entry_task_img.png");
        game.tap("unselect_task_top.png");
        cue->waitForGo();
        for (;;) {
            // The first row: the last may only peep in at the bottom.
            if (const auto buttons = game.findAll("task_get_text.png"); !buttons.empty()) {
                game.tap(Game::centreOf(*buttons.front()));
            }
            game.wait(0.4f);
        }
    };
    for (int kill = 0; kill < kills() && !HasFailure(); ++kill) {
        startAfresh();
        Process victim(claimOneAfterAnother);
        killDuring(victim, 300ms);

        const Settings killed(game.saves.path() / "settings.db3");
        const auto rewarded = [&] {
            return askTaskTable(game, "select count(*) from taskinfo where isget");
        };
        // Looks at the store before any launch could put it right. Gold of 200 beside 3 marked
        // rows counts as a kill between the two writes. This is only recorded, while the checks
        // after the launch decide the test.
        caughtHalfway += killed.getInt(StoredKey::kGold) != kReward * rewarded();
        game.launch();
        EXPECT_EQ(game.gold(), kReward * rewarded());
        EXPECT_EQ(askTaskTable(game, "select count(*) from taskinfo where iscan and not isget"),
                  40 - rewarded());
    }
    RecordProperty("kills", kills());
    RecordProperty("kills between the reward and the row", caughtHalfway);
}

TEST_F(KilledAtTheDeed, AtAPurchaseAllOfItIsGrantedAndTakenOrNoneOfIt) {
    using Held = std::array<int, 5>;  // gold, and the bullets of each gun
    const struct {
        const char* name;
        void (*prepare)(Game&);
        void (*act)(Game&);
        Held gain;
    } deeds[] = {
        {"the weekly pack",
         [](Game& game) {
             game.tap(kBulletButton);
             game.tap(kPayButton);  // on the pack, which lies on top
         },
         [](Game& game) { game.answerPayment(true); },
         {1500, 200, 200, 200, 200}},
        {"pistol bullets for gold",
         [](Game& game) { openRows(game, kBulletButton); },
         [](Game& game) { game.tap("price_shouqiang.png"); },
         {-700, 250, 0, 0, 0}},
    };
    const auto heldIn = [](const Settings& store) {
        Held held{store.getInt(StoredKey::kGold)};
        // The gun's enum value serves as an index behind the gold, so the values must run from 0
        // to 3, with the pistol first to match the gains listed above.
        for (const WEAPON_TYPE gun : kAllGuns) held[1 + gun] = store.getInt(keys_of(gun).bullets);
        return held;
    };
    for (int kill = 0; kill < kills() && !HasFailure(); ++kill) {
        const auto& deed = deeds[kill % std::size(deeds)];
        SCOPED_TRACE(deed.name);
        startAfresh();
        Process victim([&] {
            game.launch(Save().gold(5000));
            game.enterLevel();
            deed.prepare(game);
            cue->waitForGo();
            deed.act(game);
            // Takes no further step of the game, so whatever is found on disk was stored by the
            // deed itself and not by a later save.
            for (;;) std::this_thread::sleep_for(1s);
        });
        killDuring(victim, 3ms);

        const Held held = heldIn(Settings(game.saves.path() / "settings.db3"));
        Held bought{5000, rules_of(WEAPON_SHOUQIANG).startBullets};
        const Held before = bought;
        // Adds the gains place by place. The pack turns 5000 gold into 6500 and adds 200 bullets
        // to each gun, and the pistol bullets leave 4300 gold and 250 more bullets. A mixture,
        // such as gold paid without bullets, equals neither state and fails.
        std::ranges::transform(bought, deed.gain, bought.begin(), std::plus());
        EXPECT_THAT(held, testing::AnyOf(before, bought));
        caughtHalfway += held == before;
    }
    RecordProperty("kills", kills());
    RecordProperty("kills before the grant", caughtHalfway);
}

TEST_F(KilledAtTheDeed, AfterABoughtResurrectionHeHasOneLifeAndFullBlood) {
    const auto dieAndBuy = [&] {
        game.launch(Save().blood(1));
        game.enterLevel();
        loseLastLife(game);
        game.tap(kPayButton);
        cue->waitForGo();
        game.answerPayment(true);
        for (;;) std::this_thread::sleep_for(1s);  // a second death is no concern here
    };
    for (int kill = 0; kill < kills() && !HasFailure(); ++kill) {
        startAfresh();
        Process victim(dieAndBuy);
        killDuring(victim, 3ms);

        const Settings found(game.saves.path() / "settings.db3");
        const int lives = found.getInt(StoredKey::kLives), blood = found.getInt(StoredKey::kBlood);
        // Still at -1 lives, the purchase has not been stored, and then the blood must not have
        // been refilled either. Otherwise both new values have to be there together.
        if (lives == -1) {
            EXPECT_LT(blood, 1) << "not yet bought";
        } else {
            EXPECT_EQ(lives, 1);
            EXPECT_EQ(blood, 100);
        }
        caughtHalfway += lives == -1;
    }
    RecordProperty("kills", kills());
    RecordProperty("kills before the grant", caughtHalfway);
}

TEST_F(KilledAtTheDeed, WhileHeFallsHisDeathStandsAtTheNextLaunch) {
    const auto biteAndFall = [&] {
        game.launch(Save().gold(1001).level(3));
        game.enterLevel();
        game.role()->setInvincible(false);
        cue->waitForGo();
        game.role()->getDamaged(1000, FACE_LEFT);
        for (;;) game.step();
    };
    for (int kill = 0; kill < kills() && !HasFailure(); ++kill) {
        startAfresh();
        Process victim(biteAndFall);
        killDuring(victim, 300ms);

        // The victim's memory is gone, so the stored blood tells whether the bite came before the
        // kill.
        const bool isBitten =
            Settings(game.saves.path() / "settings.db3").getInt(StoredKey::kBlood) < 1;
        // Drops the calls of earlier rounds, so that the count below covers this launch alone.
        game.activity.calls.clear();
        game.launch();
        // A death costs half the gold, rounded down from 1001 to 500, and sends him from level 3
        // back to 1. Without a stored bite the launch must change neither.
        EXPECT_EQ(game.gold(), isBitten ? 500 : 1001);
        EXPECT_EQ(game.stored(StoredKey::kLevel), isBitten ? 1 : 3);
        EXPECT_EQ(std::ranges::count(game.activity.calls, "failGameLevelRecord(3)"), isBitten);
        caughtHalfway += !isBitten;
    }
    RecordProperty("kills", kills());
    RecordProperty("kills before the bite", caughtHalfway);
}

}  // namespace
