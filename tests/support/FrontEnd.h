// For tests of the menu and the tasks: a task table of one's own, and a menu that is ready for
// taps.
#pragma once

#include <string>
#include <vector>

#include "support/Game.h"
#include "tasks/TaskCounters.h"
#include "tasks/TaskRow.h"

inline constexpr char kTaskFile[] = "data/taskinfo.plist", kTaskDatabase[] = "gamedb.db3";

struct TestTask {
    TaskList list = ACHIEVEMENT;
    TaskType type = TASK_IN_HOUSE;
    int subKind = 0, total = 1;
    int rewardType = REWARD_GOLD;
    std::string reward = "100";
    TaskRowState state = ROW_IN_PROGRESS;
};

// In place of the shipped rows. Ids count from 1, and each row is named "task <id>".
void shipTasks(Game& game, const std::vector<TestTask>& tasks);
// The first number that the statement gives on the task database; -1 for none.
int askTaskTable(const Game& game, const std::string& sql);
std::vector<int> idsOf(const TaskRows& rows);

// Takes the daily reward or the weekly gift away unclaimed, and waits until the buttons are live.
void settleMenu(Game& game);
