// The draw of a new day's tasks.
#include <algorithm>

#include "core/Random.h"
#include "engine/storage/Settings.h"
#include "tasks/TaskManager.h"

using namespace engine;
using namespace TaskColumn;

namespace {

// The bands are tested from the highest down, so the first hit is the right gun: 15 fails against
// 18, passes against 14 and gives WEAPON_CHONGFENGQIANG. What lies below 10, ADD_DINO_ANY and
// ADD_DINO_COLD_STEEL included, asks for WEAPON_SHOUQIANG.
WEAPON_TYPE gun_needed_for(AdditionalTaskTypeForDino subKind) {
    if (subKind >= ADD_DINO_JIGUANQIANG) return WEAPON_JIGUANQIANG;
    if (subKind >= ADD_DINO_CHONGFENGQIANG) return WEAPON_CHONGFENGQIANG;
    return subKind >= ADD_DINO_PENZI ? WEAPON_PENZI : WEAPON_SHOUQIANG;
}

}  // namespace

void TaskManager::EveryDayloadTaskData() {
    copyStoredRows();
    for (const TaskRow& row : v_taskSqlData) {
        (flag_in(row, kIsDaily) ? v_everyTaskCandidates : v_taskData).push_back(row);
    }
    deleteEveryTaskNowData();
    loadToLocal();
    selectEveryTask();

    // A pool that runs dry must not leave one of yesterday's tasks standing.
    for (const char* key : kDailyIdKeys) settings().setInt(key, 0);
    // Ids fill the keys in the order of the draws, without gaps. If the gold pool holds a single
    // row, the second call draws nothing, the bullet task's id goes under the second key and the
    // third stays 0.
    getGoldTask();
    getGoldTask();
    getBulletTask();
}

void TaskManager::deleteEveryTaskNowData() {
    // The table's copy too, since the counters are loaded from it.
    for (TaskRows* rows : {&v_everyTaskCandidates, &v_taskSqlData}) {
        for (TaskRow& row : *rows) {
            // v_taskSqlData holds the achievements too, and their progress must outlast the day.
            if (!flag_in(row, kIsDaily)) continue;
            row[kNow] = 0;
            set_state(row, ROW_IN_PROGRESS);
        }
    }
}

void TaskManager::selectEveryTask() {
    for (const TaskRow& row : v_everyTaskCandidates) getEveryTask(type_of(row), row);
    for (const TaskRow& row : v_everyTaskSelectable) {
        // Whatever is not pure gold counts as a bullet task, REWARD_BULLET_AND_GOLD among it.
        const bool paysGold = number_in(row, kRewardType) == REWARD_GOLD;
        (paysGold ? v_goldTaskPool : v_bulletTaskPool).push_back(row);
    }
}

void TaskManager::getEveryTask(TaskType type, const TaskRow& row) {
    const int subKind = number_in(row, kSubKind);
    switch (type) {
        case TASK_KILL_DINO: return isDinoType(AdditionalTaskTypeForDino{subKind}, row);
        case TASK_BUY_BULLET: return isBuyBullet(AdditionalTaskTypeForBuyBullet{subKind}, row);
        case TASK_WEAPON_LEVEL_UP:
            return isWeaopnLevelUp(AdditionalTaskTypeForWeaponLevelUp{subKind}, row);
        default: v_everyTaskSelectable.push_back(row);
    }
}

void TaskManager::isDinoType(AdditionalTaskTypeForDino subKind, const TaskRow& row) {
    if (isHave(gun_needed_for(subKind))) v_everyTaskSelectable.push_back(row);
}

void TaskManager::isBuyBullet(AdditionalTaskTypeForBuyBullet subKind, const TaskRow& row) {
    // The offset turns a sub-kind into its gun: 4 - 2 = 2 is WEAPON_CHONGFENGQIANG. The two
    // sub-kinds below ADD_BUY_BULLET_PENZI suit everyone.
    if (subKind < ADD_BUY_BULLET_PENZI || isHave(WEAPON_TYPE{subKind - ADD_BUY_BULLET_SHOUQIANG})) {
        v_everyTaskSelectable.push_back(row);
    }
}

void TaskManager::isWeaopnLevelUp(AdditionalTaskTypeForWeaponLevelUp subKind, const TaskRow& row) {
    // Read only from ADD_WEAPON_LEVEL_UP_PENZI on, where 5 - 2 = 3 is WEAPON_JIGUANQIANG; for
    // ADD_WEAPON_LEVEL_UP_ANY it would be -1, which is no gun.
    const WEAPON_TYPE gun{subKind - ADD_WEAPON_LEVEL_UP_SHOUQIANG};
    const bool suits =
        subKind < ADD_WEAPON_LEVEL_UP_PENZI
            ? std::ranges::any_of(kAllGuns, [this](WEAPON_TYPE any) { return isBelowCap(any); })
            : isHave(gun) && isBelowCap(gun);
    if (suits) v_everyTaskSelectable.push_back(row);
}

void TaskManager::getGoldTask() {
    const auto drawn = drawFrom(v_goldTaskPool);
    // Taken out so that the second gold draw cannot give the same task again. The iterator still
    // holds, since drawFrom adds to another vector.
    if (drawn != v_goldTaskPool.end()) v_goldTaskPool.erase(drawn);
}

void TaskManager::getBulletTask() { drawFrom(v_bulletTaskPool); }

TaskRows::iterator TaskManager::drawFrom(TaskRows& pool) {
    if (pool.empty()) return pool.end();
    const auto drawn = pool.begin() + Random::draw(static_cast<int>(pool.size()));
    v_everyTaskData.push_back(*drawn);
    // The index moves on only when a row was drawn. There are three keys, so a fourth draw in the
    // life of the manager would run past them.
    settings().setInt(kDailyIdKeys[i_selectTaskNum++], number_in(*drawn, kId));
    settings().flush();
    return drawn;
}
