/*
 * Loads the stored task rows, splits them into today's tasks and the achievements, and writes them
 * back after a claim. Loading copies the rows first, then fills the cache with the daily ids and
 * counters, and only then splits, since the split asks the cache which ids are today's. A claim is
 * noted in the settings before its row is marked, and the note is cleared only once all rows are
 * written, so a failed write can be made up at the next load.
 */
#include "tasks/TaskManager.h"

#include <algorithm>
#include <utility>

#include "core/EventNames.h"
#include "core/GlobalNotificationCenter.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "tasks/TaskTools.h"

using namespace engine;
using namespace TaskColumn;

namespace {

std::string claim_key(int id) { return format(StoredKey::kClaimedTask, id); }

bool is_owned(WEAPON_TYPE gun) { return settings().getBool(keys_of(gun).owned); }

bool is_todays(const TaskRow& row) {
    return std::ranges::any_of(TaskManager::kDailyIdKeys, [&](const char* key) {
        return LocalVaribles::getInstance()->getInt(key) == number_in(row, kId);
    });
}

TaskRows sorted_for_display(TaskRows& rows) {
    // Sorts the manager's own list in place, and callers get a copy. Being stable, the sort keeps
    // rows of equal state in their former order.
    std::ranges::stable_sort(rows, {}, state_of);
    return rows;
}

bool has_claimable(const TaskRows& rows) {
    return std::ranges::find(rows, ROW_CLAIMABLE, state_of) != rows.end();
}

bool has_rewarded(const TaskRows& rows, int id) {
    return std::ranges::any_of(rows, [&](const TaskRow& row) {
        return number_in(row, kId) == id && state_of(row) == ROW_REWARDED;
    });
}

// Every row of the id: a copied row would otherwise pay a second time.
bool mark_rewarded(TaskRows& rows, int id) {
    bool isFound = false;
    for (TaskRow& row : rows) {
        if (number_in(row, kId) != id) continue;
        set_state(row, ROW_REWARDED);
        isFound = true;
    }
    return isFound;
}

}  // namespace

void TaskManager::loadTaskData() {
    copyStoredRows();
    loadToLocal();
    for (const TaskRow& row : v_taskSqlData) {
        if (!flag_in(row, kIsDaily)) {
            v_taskData.push_back(row);
        } else if (is_todays(row)) {
            v_everyTaskData.push_back(row);
        }
    }
    // Comes after the split, because flush() writes from the two lists and not from the raw rows.
    if (!s_unstoredClaims.empty()) flush();
}

// A claim whose reward was stored, but not its row, is marked now.
void TaskManager::copyStoredRows() {
    for (const Value& stored : LocalVaribles::getInstance()->getValueVector(TaskTools::kRowsKey)) {
        TaskRow& row = v_taskSqlData.emplace_back(stored.asMap());
        const int id = number_in(row, kId);
        if (!settings().getBool(claim_key(id))) continue;
        set_state(row, ROW_REWARDED);
        s_unstoredClaims.insert(id);
    }
}

void TaskManager::loadToLocal() {
    loadWeaponInfo();
    LocalVaribles* cache = LocalVaribles::getInstance();
    for (const char* key : kDailyIdKeys) cache->setInt(key, settings().getInt(key));
    for (const TaskCounter& counter : kTaskCounters) {
        // Guards against a table shorter than the counters expect: with 30 rows loaded, the
        // counter at position 32 starts at 0.
        const bool hasRow =
            counter.position != kNoRow && counter.position < std::ssize(v_taskSqlData);
        cache->setInt(counter.key, hasRow ? number_in(v_taskSqlData[counter.position], kNow) : 0);
    }
    cache->setInt(kShouqiangLevelUpKey, 0);
}

void TaskManager::loadWeaponInfo() {
    const auto load = [](WEAPON_TYPE gun, bool& isOwned, int& level) {
        isOwned = is_owned(gun);
        // The level of a gun that is not owned is not read, so the member keeps the value it had.
        if (isOwned) level = settings().getInt(keys_of(gun).level);
    };
    i_shouqiangLevel = settings().getInt(keys_of(WEAPON_SHOUQIANG).level);
    load(WEAPON_PENZI, isHavePenzi, i_penziLevel);
    load(WEAPON_CHONGFENGQIANG, isHaveChongfengqiang, i_chongfengqiangLevel);
    load(WEAPON_JIGUANQIANG, isHaveJiguanqiang, i_jiguanqiangLevel);
}

bool TaskManager::isHave(WEAPON_TYPE gun) const {
    // Indexed by WEAPON_TYPE, so the order must be that of its guns; is_gun is tested first and
    // keeps other values from the index. The pistol counts as owned without a look at the
    // settings.
    const std::array owned{true, isHavePenzi, isHaveChongfengqiang, isHaveJiguanqiang};
    return is_gun(gun) && owned[gun];
}

bool TaskManager::isBelowCap(WEAPON_TYPE gun) const {
    const std::array levels{i_shouqiangLevel, i_penziLevel, i_chongfengqiangLevel,
                            i_jiguanqiangLevel};
    return is_gun(gun) && levels[gun] < rules_of(gun).levelCap;
}

int TaskManager::getHaveWeaponNum() const {
    // Reads ownership from the settings at each call, unlike isHave, which answers from the flags
    // taken at load.
    return static_cast<int>(std::ranges::count_if(
        kAllGuns, [](WEAPON_TYPE gun) { return gun == WEAPON_SHOUQIANG || is_owned(gun); }));
}

TaskRows TaskManager::getEveryTaskData() { return sorted_for_display(v_everyTaskData); }

TaskRows TaskManager::getTaskData() { return sorted_for_display(v_taskData); }

bool TaskManager::getIsTaskComplete() const {
    return has_claimable(v_everyTaskData) || has_claimable(v_taskData);
}

void TaskManager::noteClaim(int id) {
    // TaskLayer calls this inside its open settings change, so the note and the reward are
    // committed together.
    settings().setBool(claim_key(id), true);
    s_unstoredClaims.insert(id);
}

// The daily row of an id is marked first. An achievement that copies it is marked only once it is
// itself claimed, for nothing.
void TaskManager::setRewrdedTask(int id) {
    // Taken before marking, which would itself make the id count as paid. If a daily task and an
    // achievement share an id, the first claim marks only the daily row, and a later claim of the
    // copy finds the id paid and marks the achievement too.
    const bool isCopyOfPaid = isPaid(id);
    bool isFound = mark_rewarded(v_everyTaskData, id);
    // The marking stands left of the "or" so that it runs even when a daily row was already found.
    if (!isFound || isCopyOfPaid) isFound = mark_rewarded(v_taskData, id) || isFound;
    if (!isFound) return;
    GlobalNotificationCenter::getInstance()->postEvent(EventName::kTaskRewardClaimed);
    flush();
}

bool TaskManager::isPaid(int id) const {
    return has_rewarded(v_everyTaskData, id) || has_rewarded(v_taskData, id);
}

// Rows are written by id, so a copy that is still claimable must not write a paid id back as
// claimable.
bool TaskManager::flush() {
    bool isWritten = true;
    for (const TaskRows* rows : {&v_everyTaskData, &v_taskData}) {
        // Works on a copy, so a copied row that is still claimable stays so on screen while its id
        // is written as rewarded.
        for (TaskRow row : *rows) {
            if (isPaid(number_in(row, kId))) set_state(row, ROW_REWARDED);
            // The compound assignment does not short-circuit, so the remaining rows are still
            // written after one fails.
            isWritten &= TaskTools::getInstance()->saveToSql(row);
        }
    }
    TaskTools::deleteTaksToolsInstance();
    // After a failed write the notes stay, and copyStoredRows marks those rows again at the next
    // load.
    if (!isWritten || s_unstoredClaims.empty()) return isWritten;
    // Empties the set while handing over its ids, so a later flush does not clear the same notes
    // again.
    for (const int id : std::exchange(s_unstoredClaims, {})) {
        settings().setBool(claim_key(id), false);
    }
    settings().flush();
    return true;
}
