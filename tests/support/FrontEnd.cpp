/*
 * Prepares and inspects the task table and clears the menu's pop-ups: shipTasks() puts insert
 * statements into the asset before a launch, and askTaskTable() queries the database in the saves
 * folder through a connection of its own.
 */
#include "support/FrontEnd.h"

#include "engine/base/Log.h"
#include "engine/storage/Database.h"
#include "shop/EverydayReward.h"
#include "shop/WeeksGiftDialog.h"

using namespace engine;

void shipTasks(Game& game, const std::vector<TestTask>& tasks) {
    std::string statements;
    int id = 0;
    for (const TestTask& task : tasks) {
        ++id;
        // The two flags before the name are rewarded and claimable: 1,0 or 0,1, and 0,0 for a task
        // in progress. The reward goes in unescaped, so it must hold no quote or markup.
        statements += format(
            "<string>insert into taskinfo values (%d,%d,%d,%d,0,%d,%d,'%s',%d,%d,'task "
            "%d')</string>",
            id, task.list == DAILY, task.type, task.subKind, task.total, task.rewardType,
            task.reward.c_str(), task.state == ROW_REWARDED, task.state == ROW_CLAIMABLE, id);
    }
    game.replaceAsset(kTaskFile, "<plist><array>" + statements + "</array></plist>");
}

int askTaskTable(const Game& game, const std::string& sql) {
    Database database(game.saves.path() / kTaskDatabase);
    Statement statement = database.prepare(sql);
    return statement.nextRow() ? statement.intAt(0) : -1;
}

std::vector<int> idsOf(const TaskRows& rows) {
    std::vector<int> ids;
    for (const TaskRow& row : rows) ids.push_back(number_in(row, TaskColumn::kId));
    return ids;
}

void settleMenu(Game& game) {
    // Comes before the search, as each pop-up is looked for only once.
    game.wait(1.3f);
    if (auto* reward = game.topmost<EverydayReward>()) reward->removeFromParent();
    if (auto* gift = game.topmost<WeeksGiftDialog>()) gift->removeFromParent();
    game.step();
}
