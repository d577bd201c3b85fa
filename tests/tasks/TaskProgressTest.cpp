/*
 * Checks how reports such as a kill or a purchase move the counters behind the tasks, first with
 * the tasks the game ships and then with small tables made for one rule. Reports go into a
 * TaskManager, and the results are read from its two lists, from the counters cached in
 * LocalVaribles or from the stored table. The shared manager and the cache belong to a running
 * game, so each test launches one before it reports or reads anything.
 */
#include <gmock/gmock.h>

#include "actors/WeaponManager.h"
#include "core/EventNames.h"
#include "core/LocalVaribles.h"
#include "engine/input/EventDispatcher.h"
#include "support/FrontEnd.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTools.h"

using namespace engine;
using namespace testing;
using namespace TaskColumn;

namespace {

TaskManager& tasks() { return *TaskManager::getInstance(); }

// Takes the rows from the cache and not from the task table, so an edit made to the cache shows
// here.
TaskRows storedRows() {
    TaskRows rows;
    for (const engine::Value& row :
         LocalVaribles::getInstance()->getValueVector(TaskTools::kRowsKey)) {
        rows.push_back(row.asMap());
    }
    return rows;
}

// Reports each thing that a player can do, once.
void playARound(TaskManager& manager, int level) {
    for (const DINO_TYPE dino : {DINO_BAOLONG, DINO_SULONG, DINO_BAWANGLONG}) {
        // With true the kill counts for cold steel and for no gun, whichever weapon is named, so
        // the guns need reports of their own.
        manager.setKillDino(true, WEAPON_COLD_STEEL, dino);
        for (const WEAPON_TYPE gun : kAllGuns) manager.setKillDino(false, gun, dino);
    }
    for (const WEAPON_TYPE gun : kAllGuns) {
        manager.setBuyBullet(gun);
        manager.setWeaopnLevelUp(gun);
    }
    manager.setInHouse();
    manager.setBuyBlood();
    manager.setInShop();
    manager.setNowLevelKillDino();
    manager.setNowLevelGetGold(1000);
    manager.setGold(1000);
    manager.setCompleteLevel(level);
    manager.setCompleteSpecialLevel();
}

TEST(ShippedTasks, StandWhereTheirCountersAreLoadedFrom) {
    Game game;
    const TaskRows rows = storedRows();
    for (const TaskCounter& counter : kTaskCounters) {
        // A counter without a row of its own has nothing to be compared with. For the others, at()
        // fails the test when the position lies beyond the shipped rows.
        if (counter.position == kNoRow) continue;
        SCOPED_TRACE(counter.key);
        const TaskRow& row = rows.at(counter.position);
        EXPECT_EQ(flag_in(row, kIsDaily), counter.list == DAILY);
        EXPECT_EQ(type_of(row), counter.type);
        EXPECT_THAT(counter.subKind, AnyOf(kNoSubKind, number_in(row, kSubKind)));
    }
    // A counter resumes from its row, whose progress stops at the goal: it must be the furthest.
    for (const TaskRow& row : rows) {
        if (type_of(row) != TASK_COMPLETE_LEVEL_MAX) continue;
        // A best level of 7 is kept as 5 in a row whose goal is 5, so resuming from such a row
        // would lose two levels.
        EXPECT_LE(number_in(row, kTotal), number_in(rows[32], kTotal));
    }
}

TEST(ShippedTasks, CanAllBeFinished) {
    Save save;
    // The rounds below give him no guns, so a task for owning one can be finished only from the
    // save.
    for (const WEAPON_TYPE gun : kAllGuns) save.gun(gun, 1);
    Game game(save);
    // Gives every daily row today's first id, so that all of them are loaded as today's.
    for (engine::Value& row : LocalVaribles::getInstance()->getValueVector(TaskTools::kRowsKey)) {
        row.editMap()[kId] = game.stored(TaskManager::kDailyIdKeys[0]);
    }
    // A fresh manager, because the rows have to be loaded after their ids were changed.
    TaskManager everything;
    everything.loadTaskData();
    // The hundred rounds serve both the goals for repeated deeds and those for a level reached.
    for (int level = 1; level <= 100; ++level) playARound(everything, level);

    TaskRows rows = everything.getEveryTaskData();
    std::ranges::copy(everything.getTaskData(), back_inserter(rows));
    // Without this, a row that neither list had loaded would escape the check below.
    EXPECT_EQ(rows.size(), storedRows().size());
    for (const TaskRow& row : rows) {
        EXPECT_EQ(state_of(row), ROW_CLAIMABLE) << member(row, kName).asString();
    }
}

TEST(TaskProgress, EachReportAdvancesItsOwnCountersAndNoOthers) {
    Game game(Save().gun(WEAPON_PENZI, 1).gun(WEAPON_CHONGFENGQIANG, 1));
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[] { tasks().setKillDino(false, WEAPON_PENZI, DINO_SULONG); },
         {"every_task_kill_dino_num", "task_kill_dino", "every_task_kill_sulong_num",
          "task_kill_sulong", "ever_ytask_penzi_kill_dino_num"}},
        {[] { tasks().setKillDino(false, WEAPON_JIGUANQIANG, DINO_BAWANGLONG); },
         {"every_task_kill_dino_num", "task_kill_dino", "every_task_kill_bawanglong_num",
          "task_kill_bawanglong", "every_task_jiguangqiang_kill_dino_num",
          "every_task_jiguanqiang_kill_bawanglong"}},
        {[] { tasks().setKillDino(true, WEAPON_SHOUQIANG, DINO_BAOLONG); },
         {"every_task_kill_dino_num", "task_kill_dino", "every_task_kill_baolong_num",
          "task_kill_baolong", "every_task_cold_steel_kill_dino_num"}},
        {[] { tasks().setBuyBullet(WEAPON_PENZI); }, {"every_task_buy_bullet"}},
        {[] { tasks().setBuyBullet(WEAPON_JIGUANQIANG); }, {"every_task_buy_bullet"}},
        {[] { tasks().setBuyBullet(WEAPON_CHONGFENGQIANG); },
         {"every_task_buy_bullet", "every_task_buy_chongfengqiang_bullet"}},
        {[] { tasks().setWeaopnLevelUp(WEAPON_SHOUQIANG); }, {"every_task_weapon_level_up"}},
        {[] { tasks().setWeaopnLevelUp(WEAPON_PENZI); },
         {"every_task_weapon_level_up", "every_task_penzi_level_up"}},
        {[] { tasks().setWeaopnLevelUp(WEAPON_JIGUANQIANG); }, {}},
        {[] { tasks().setInHouse(); }, {"every_task_in_house", "task_in_house_num"}},
    };
    LocalVaribles& cache = *LocalVaribles::getInstance();
    for (const auto& [report, expected] : cases) {
        // Starting from 0 makes the value after the report the number of steps it caused, with
        // nothing left over from the case before.
        for (const TaskCounter& counter : kTaskCounters) cache.setInt(counter.key, 0);
        report();
        std::vector<std::string> steps;
        for (const TaskCounter& counter : kTaskCounters) {
            // Adds the key once for each step: a counter still at 0 adds nothing, and one that
            // moved twice appears twice and fails the comparison.
            steps.insert(steps.end(), cache.getInt(counter.key), counter.key);
        }
        EXPECT_THAT(steps, UnorderedElementsAreArray(expected));
    }
}

class TaskRules : public Test {
protected:
    void launchWith(const std::vector<TestTask>& rows) {
        shipTasks(game, rows);
        game.launch();
        // Listens only after the launch, so that the count covers what the test itself brings
        // about.
        events().listen(EventName::kTaskComplete, [this](const Event&) { ++announcements; });
    }
    int progressOf(int id) {
        // The query reads the stored table, so progress that is still in memory has to be written
        // out first.
        tasks().flush();
        return askTaskTable(game, "select now from taskinfo where id=" + std::to_string(id));
    }

    Game game{Game::NotLaunched{}};
    int announcements = 0;
};

TEST_F(TaskRules, AFinishedTaskIsAnnouncedOnceAndStopsAtItsGoal) {
    // Both rows have a goal of 2 and reach it on the same report, yet only one announcement may
    // appear.
    launchWith({{.list = DAILY, .total = 2}, {.total = 2}});
    tasks().setInHouse();
    EXPECT_FALSE(tasks().getIsTaskComplete());
    tasks().setInHouse();
    EXPECT_TRUE(tasks().getIsTaskComplete());
    EXPECT_THAT(game.findAll("img/task/task_complete_sprite.png"), SizeIs(1));

    // With both rewards taken, a third report must neither make a task claimable again nor push
    // the stored progress past 2.
    tasks().setRewrdedTask(1);
    tasks().setRewrdedTask(2);
    tasks().setInHouse();
    EXPECT_FALSE(tasks().getIsTaskComplete());
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(progressOf(1), 2);
}

TEST_F(TaskRules, ALevelsOwnCountStartsAgainButAFinishedTaskStaysFinished) {
    launchWith({{DAILY, TASK_NOW_LEVEL_GET_GOLD, 0, 100}});
    // Two levels of 60 would make 120 if the count carried over, so the second must still be
    // unfinished. The level of 100 finishes the task, and the 1 after it must not undo that.
    for (const auto& [gold, isFinished] :
         {std::pair{60, false}, {60, false}, {100, true}, {1, true}}) {
        tasks().setNowLevelGetGoldStart();
        tasks().setNowLevelGetGold(gold);
        EXPECT_EQ(tasks().getIsTaskComplete(), isFinished) << gold;
    }
}

TEST_F(TaskRules, TheBestLevelCountsForEveryRowAndNeverFalls) {
    launchWith({{ACHIEVEMENT, TASK_COMPLETE_LEVEL_MAX, 0, 5},
                {ACHIEVEMENT, TASK_COMPLETE_LEVEL_MAX, 0, 15}});
    // The 7 stops at 5 in the first row and stays 7 in the second; the 1 that follows lowers
    // neither.
    for (const int level : {3, 7, 1}) tasks().setCompleteLevel(level);
    EXPECT_EQ(progressOf(1), 5);
    EXPECT_EQ(progressOf(2), 7);
}

TEST_F(TaskRules, GunsFinishTheirAchievementsWhenTheyAreGiven) {
    launchWith({{ACHIEVEMENT, TASK_HAVE_WEAPON_NUM, 0, 1},
                {ACHIEVEMENT, TASK_HAVE_WEAPON, WEAPON_JIGUANQIANG}});
    WeaponManager::getInstance()->add_weapon(WEAPON_PENZI);
    EXPECT_EQ(announcements, 0);
    WeaponManager::getInstance()->add_weapon(WEAPON_JIGUANQIANG);
    EXPECT_THAT(idsOf(tasks().getTaskData()), ElementsAre(2, 1));
    // Two guns were given and the count is 3, as he held one from the start. This row is still
    // open and finishes only with the next gun, although its total is 1.
    EXPECT_EQ(progressOf(1), 3);
    WeaponManager::getInstance()->add_weapon(WEAPON_CHONGFENGQIANG);
    EXPECT_EQ(announcements, 2);
}

TEST_F(TaskRules, ClaimableRowsComeFirstAndRewardedOnesLast) {
    launchWith(
        {{.state = ROW_REWARDED}, {}, {.state = ROW_CLAIMABLE}, {}, {.state = ROW_CLAIMABLE}});
    // Rows in the same state keep the order of their ids: 3 and 5 are claimable, 2 and 4
    // unfinished, and 1 is rewarded.
    EXPECT_THAT(idsOf(tasks().getTaskData()), ElementsAre(3, 5, 2, 4, 1));
}

}  // namespace
