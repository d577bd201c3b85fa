// The task table across launches: its fill, its repair and the daily draw.
#include <gmock/gmock.h>

#include <set>

#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/storage/Database.h"
#include "support/FrontEnd.h"
#include "tasks/TaskManager.h"

using namespace engine;
using namespace testing;
using namespace TaskColumn;

namespace {

// Rows that the shipped task file puts into the table. Tests that ship their own tasks don't use
// it, but the others fail if a task is added or removed without changing this number.
constexpr int kShippedRows = 47;

TaskManager& tasks() { return *TaskManager::getInstance(); }
int rowCount(const Game& game) { return askTaskTable(game, "select count(*) from taskinfo"); }
int counter(const char* key) { return LocalVaribles::getInstance()->getInt(key); }
void goToTomorrow(Game& game) { game.clock.sleep(std::chrono::hours(24)); }

// Holds only for a table with enough daily tasks to fill all three slots, as the shipped one has.
void expectFreshDay() {
    const TaskRows today = tasks().getEveryTaskData();
    EXPECT_THAT(today, SizeIs(3));
    for (const TaskRow& row : today) {
        EXPECT_EQ(number_in(row, kNow), 0);
        EXPECT_EQ(state_of(row), ROW_IN_PROGRESS);
    }
}

// Leaves every daily row finished and rewarded, as earlier days would.
void spendEveryDailyRow(Game& game) {
    // Closed first, so the table is edited with no game running. Callers must launch again before
    // they ask for tasks.
    game.shutDown();
    askTaskTable(game, "update taskinfo set now=total,isget=1 where isevery");
}

TEST(TaskStore, TheFirstLaunchDrawsTwoGoldTasksAndOneOther) {
    Game game;
    EXPECT_EQ(rowCount(game), kShippedRows);
    const TaskRows today = tasks().getEveryTaskData();
    ASSERT_THAT(today, SizeIs(3));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game.stored(TaskManager::kDailyIdKeys[i]), number_in(today[i], kId));
        // Compares two truths: slots 0 and 1 must pay gold, and slot 2 must not.
        EXPECT_EQ(number_in(today[i], kRewardType) == REWARD_GOLD, i < 2);
    }
    // Only the two gold tasks need this check, since the third already differs by its reward type.
    EXPECT_NE(number_in(today[0], kId), number_in(today[1], kId));
}

TEST(TaskStore, ALaterLaunchOnTheSameDayGoesOnWhereTheLastStopped) {
    Game game;
    const std::vector<int> today = idsOf(tasks().getEveryTaskData());
    tasks().setGold(70);
    game.clock.sleep(std::chrono::seconds(3601));

    game.launch();
    // The order may change on reloading; only the set of ids has to last.
    EXPECT_THAT(idsOf(tasks().getEveryTaskData()), UnorderedElementsAreArray(today));
    EXPECT_EQ(counter("task_total_gold_num"), 70);
}

TEST(TaskStore, ANewDayStartsTheDailyTasksAfreshAndStoresThemAtOnce) {
    Game game;
    tasks().setInHouse();
    // With every daily row spent, a row that reads zero later must have been reset by the new
    // draw, so the count of 3 below covers exactly the drawn rows.
    spendEveryDailyRow(game);
    goToTomorrow(game);

    game.launch();
    expectFreshDay();
    EXPECT_EQ(counter("every_task_kill_dino_num"), 0);
    // Unlike the daily counters, this one carries over from the day before.
    EXPECT_EQ(counter("task_in_house_num"), 1);
    // Before any scene has left: this is what a kill would leave behind.
    EXPECT_EQ(askTaskTable(game, "select count(*) from taskinfo where isevery and now+isget=0"), 3);
    EXPECT_FALSE(game.stored(StoredKey::kDrawDailyTasks));
}

TEST(TaskStore, ADrawThatCouldNotBeStoredIsMadeAgainAtTheNextLaunch) {
    // The first lock lets the launch read the table but not write it; the second allows neither.
    for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        Game game;
        spendEveryDailyRow(game);
        goToTomorrow(game);
        {
            // A second connection to the same file holds the lock until this block ends, which
            // frees the table for the last launch.
            Database other(game.saves.path() / kTaskDatabase);
            ASSERT_TRUE(other.execute(lock));
            game.launch();
            // Shut down while still locked out, so that closing the game cannot store the draw
            // either.
            game.shutDown();
        }
        EXPECT_GT(game.log.takeErrors("请查看原因"), 0);

        game.launch();
        expectFreshDay();
        // A table that could not be read must not pass for an empty one and be filled twice.
        EXPECT_EQ(rowCount(game), kShippedRows);
    }
}

TEST(TaskStore, AFailedFillIsMadeGoodByTheNextLaunch) {
    Game game(Game::NotLaunched{});
    game.replaceAsset(kTaskFile, std::nullopt);
    game.launch();
    // With no tasks loaded, a kill must still be harmless.
    tasks().setKillDino(false, WEAPON_SHOUQIANG, DINO_SULONG);
    EXPECT_THAT(tasks().getEveryTaskData(), IsEmpty());
    EXPECT_GT(game.log.takeErrors(), 0);

    game.shutDown();
    // Ids follow the order of this list: the daily task becomes 1, the achievement 2.
    shipTasks(game, {{DAILY}, {ACHIEVEMENT}});
    game.launch();
    EXPECT_THAT(idsOf(tasks().getEveryTaskData()), ElementsAre(1));
    EXPECT_THAT(idsOf(tasks().getTaskData()), ElementsAre(2));
}

TEST(TaskStore, ABadStatementCostsOnlyItsRow) {
    Game game(Game::NotLaunched{});
    // The quote ends the SQL text early, so the second insert fails. The third row still gets id
    // 3, not 2.
    shipTasks(game, {{}, {.reward = "a stray ' quote"}, {}});
    game.launch();
    EXPECT_THAT(idsOf(tasks().getTaskData()), ElementsAre(1, 3));
    EXPECT_EQ(game.log.takeErrors("插入任务信息失败"), 1);
}

TEST(TaskStore, LostSettingsNeitherDoubleTheRowsNorTakeTheAchievements) {
    Game game;
    tasks().setGold(70);
    game.shutDown();
    remove(game.saves.path() / "settings.db3");

    game.launch();
    // A second fill on top of the first would give 94.
    EXPECT_EQ(rowCount(game), kShippedRows);
    EXPECT_EQ(counter("task_total_gold_num"), 70);
    expectFreshDay();
}

TEST(TaskStore, AnEmptiedOrDamagedTableIsFilledAndDrawnAgain) {
    Game game;
    game.shutDown();
    askTaskTable(game, "delete from taskinfo");
    game.launch();
    EXPECT_EQ(rowCount(game), kShippedRows);

    game.shutDown();
    // These bytes are no SQLite header, so the file cannot be read as a database.
    game.saves.write(kTaskDatabase, std::string(4096, 'x'));
    game.launch(Save().set(TaskManager::kDailyIdKeys[0], 0));
    EXPECT_EQ(game.log.takeErrors("set aside"), 1);
    // The damaged file is kept under another name, not deleted.
    EXPECT_TRUE(exists(game.saves.path() / "gamedb.db3.damaged"));
    EXPECT_EQ(rowCount(game), kShippedRows);
    expectFreshDay();
}

TEST(TaskDraw, ASmallPoolGivesFewerTasksAndLeavesNoneOfYesterdays) {
    Game game(Game::NotLaunched{});
    // A player with only the pistol is not offered the second task, so one slot is filled. The id
    // 2 saved in the last slot plays yesterday's task and must be gone after both launches.
    shipTasks(game, {{DAILY}, {DAILY, TASK_KILL_DINO, ADD_DINO_PENZI}});
    game.launch(Save().set(TaskManager::kDailyIdKeys[2], 2));
    game.launch();
    EXPECT_THAT(idsOf(tasks().getEveryTaskData()), ElementsAre(1));
}

TEST(TaskDraw, OffersOnlyWhatThePlayersGunsAllow) {
    const Save pistol, submachineGun = Save().gun(WEAPON_CHONGFENGQIANG, 1, 39);
    const Save pistolAtCap = Save().gun(WEAPON_SHOUQIANG, 1, 30);
    Save allAtCap;
    // Caps come from the game's own rules, so this case follows them if they change.
    for (const WEAPON_TYPE gun : kAllGuns) allAtCap.gun(gun, 1, rules_of(gun).levelCap);
    const std::vector<TestTask> candidates = {
        {DAILY, TASK_KILL_DINO, ADD_DINO_SHOUQIANG_SULONG},
        {DAILY, TASK_KILL_DINO, ADD_DINO_PENZI},
        {DAILY, TASK_KILL_DINO, ADD_DINO_CHONGFENGQIANG_SULONG},
        {DAILY, TASK_KILL_DINO, ADD_DINO_JIGUANQIANG},
        {DAILY, TASK_BUY_BULLET, ADD_BUY_BULLET_CHONGFENGQIANG},
        {DAILY, TASK_WEAPON_LEVEL_UP, ADD_WEAPON_LEVEL_UP_ANY},
        {DAILY, TASK_WEAPON_LEVEL_UP, ADD_WEAPON_LEVEL_UP_CHONGFENGQIANG},
    };
    // The sets hold positions in the list above, counted from 1. Task 6, an upgrade of any gun,
    // drops out only when all guns are at their cap.
    const std::pair<Save, std::set<int>> cases[] = {
        {pistol, {1, 6}},
        {pistolAtCap, {1, 6}},
        {submachineGun, {1, 3, 5, 6, 7}},
        {allAtCap, {1, 2, 3, 4, 5}},
    };
    for (const auto& [save, expected] : cases) {
        Game game(Game::NotLaunched{});
        shipTasks(game, candidates);
        game.launch(save);
        std::set<int> drawn;
        // One draw gives at most three tasks, too few to show a pool of five, so the ids of 30
        // draws are gathered.
        for (int second = 0; second < 30; ++second) {
            game.clock.sleep(std::chrono::seconds(1));
            // A manager of its own for each draw, apart from the shared one.
            TaskManager day;
            day.EveryDayloadTaskData();
            for (const int id : idsOf(day.getEveryTaskData())) drawn.insert(id);
        }
        // Equality checks both sides: nothing barred was drawn, and everything allowed came up at
        // least once.
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
