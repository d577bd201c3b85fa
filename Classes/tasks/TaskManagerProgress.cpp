// The hooks that turn play into progress, and the check for finished tasks.
#include <algorithm>

#include "core/EventNames.h"
#include "core/GlobalNotificationCenter.h"
#include "core/LocalVaribles.h"
#include "core/Toast.h"
#include "engine/storage/Settings.h"
#include "tasks/TaskManager.h"

using namespace engine;
using namespace TaskColumn;

namespace {

// By WEAPON_TYPE.
constexpr std::array kKillsByGun{ADD_DINO_SHOUQIANG, ADD_DINO_PENZI, ADD_DINO_CHONGFENGQIANG,
                                 ADD_DINO_JIGUANQIANG};

bool is_dino(DINO_TYPE dino) { return dino >= DINO_BAOLONG && dino <= DINO_BAWANGLONG; }

// The sub-kind for one kind of dinosaur, in the band that starts with `anyDino`.
int narrowed(AdditionalTaskTypeForDino anyDino, DINO_TYPE dino) {
    // Works because the dinosaurs are numbered from 0 in the order of the band: 14 + 1 + 1 = 16 is
    // ADD_DINO_CHONGFENGQIANG_SULONG. Other dinosaurs must be kept out with is_dino first, or the
    // sum lands in the next band.
    return anyDino + 1 + static_cast<int>(dino);
}

// For a type that has a single counter.
const char* key_of(TaskType type) {
    // The result of the search is not checked, so the type must stand in kTaskCounters. With
    // several counters this would give the first one's key.
    return std::ranges::find(kTaskCounters, type, &TaskCounter::type)->key;
}

void set_progress(TaskRows& rows, TaskType type, int subKind, int value, bool onEveryMatch) {
    // For the other types the row's sub-kind is ignored, whatever the table holds there.
    const bool hasSubKinds =
        type == TASK_KILL_DINO || type == TASK_BUY_BULLET || type == TASK_WEAPON_LEVEL_UP;
    for (TaskRow& row : rows) {
        if (type_of(row) != type || (hasSubKinds && number_in(row, kSubKind) != subKind)) continue;
        // The row stops at its goal while the counter behind it runs on: a counter of 12 against a
        // total of 10 shows 10.
        row[kNow] = std::min(value, number_in(row, kTotal));
        if (!onEveryMatch) return;
    }
}

bool is_at_goal(const TaskRow& row) { return number_in(row, kNow) >= number_in(row, kTotal); }

}  // namespace

void TaskManager::startOnlineTime() { report(TASK_ONLINE_TIME); }
void TaskManager::setInHouse() { report(TASK_IN_HOUSE); }
void TaskManager::setBuyBlood() { report(TASK_BUY_BLOOD); }
void TaskManager::setInShop() { report(TASK_IN_SHOP); }
void TaskManager::setNowLevelKillDino() { report(TASK_NOW_LEVEL_KILL_DINO); }
void TaskManager::setNowLevelGetGold(int gold) { report(TASK_NOW_LEVEL_GET_GOLD, gold); }
void TaskManager::setGold(int gold) { report(TASK_TOTAL_GOLD_NUM, gold); }
void TaskManager::setCompleteSpecialLevel() { report(TASK_COMPLETE_SPECIAL_LEVEL); }

// Resets the counter alone. The row keeps its old number until the next kill, which writes 1 over
// it; a row that is already claimable stays so, because completeTask looks only at rows in
// progress.
void TaskManager::setNowLevelKillDinoStart() {
    LocalVaribles::getInstance()->setInt(key_of(TASK_NOW_LEVEL_KILL_DINO), 0);
}

void TaskManager::setNowLevelGetGoldStart() {
    LocalVaribles::getInstance()->setInt(key_of(TASK_NOW_LEVEL_GET_GOLD), 0);
}

void TaskManager::setCompleteLevel(int level) {
    const int best = LocalVaribles::getInstance()->getInt(key_of(TASK_COMPLETE_LEVEL_MAX));
    // The counter is added to, never set, so the difference brings it to the new level: a best of
    // 4 and a level of 7 add 3. Replaying a lower level changes nothing.
    if (level > best) report(TASK_COMPLETE_LEVEL_MAX, level - best);
}

// One kill counts under several sub-kinds. They are all advanced before the single completeTask,
// so that tasks finished by the same kill share one toast.
void TaskManager::setKillDino(bool byColdSteel, WEAPON_TYPE weapon, DINO_TYPE dino) {
    advance(TASK_KILL_DINO, ADD_DINO_ANY);
    if (byColdSteel) {
        advance(TASK_KILL_DINO, ADD_DINO_COLD_STEEL);
        // With cold steel, a dinosaur outside the three kinds counts as DINO_BAWANGLONG; with a
        // gun it counts for no kind.
        advance(TASK_KILL_DINO, narrowed(ADD_DINO_ANY, is_dino(dino) ? dino : DINO_BAWANGLONG));
    } else if (is_gun(weapon)) {
        setWeaopnKillDino(weapon, dino);
    }
    completeTask();
}

// Together with ADD_DINO_ANY from the caller, a DINO_SULONG shot with WEAPON_CHONGFENGQIANG
// advances 1, 14, 3 and 16. The weapon indexes kKillsByGun, so it must have passed is_gun.
void TaskManager::setWeaopnKillDino(WEAPON_TYPE weapon, DINO_TYPE dino) {
    advance(TASK_KILL_DINO, kKillsByGun[weapon]);
    if (!is_dino(dino)) return;
    advance(TASK_KILL_DINO, narrowed(ADD_DINO_ANY, dino));
    advance(TASK_KILL_DINO, narrowed(kKillsByGun[weapon], dino));
}

void TaskManager::setBuyBullet(WEAPON_TYPE weapon) {
    // The guns owned may have changed since the last look, and isHave would answer from the old
    // state.
    loadWeaponInfo();
    advance(TASK_BUY_BULLET, ADD_BUY_BULLET_ANY);
    if (isHave(weapon)) advance(TASK_BUY_BULLET, ADD_BUY_BULLET_SHOUQIANG + int{weapon});
    completeTask();
}

void TaskManager::setWeaopnLevelUp(WEAPON_TYPE weapon) {
    loadWeaponInfo();
    // Unlike a purchase of bullets, which counts under ADD_BUY_BULLET_ANY in any case, a level-up
    // of a gun that is not owned counts nowhere.
    if (isHave(weapon)) {
        advance(TASK_WEAPON_LEVEL_UP, ADD_WEAPON_LEVEL_UP_ANY);
        advance(TASK_WEAPON_LEVEL_UP, ADD_WEAPON_LEVEL_UP_SHOUQIANG + int{weapon});
    }
    completeTask();
}

void TaskManager::report(TaskType type, int amount) {
    advance(type, kNoSubKind, amount);
    completeTask();
}

void TaskManager::advance(TaskType type, int subKind, int amount) {
    LocalVaribles* cache = LocalVaribles::getInstance();
    // No early exit: a kind can have a daily counter and an achievement counter, each with its own
    // value. A sub-kind without a counter passes through with no effect.
    for (const TaskCounter& counter : kTaskCounters) {
        if (counter.type != type || counter.subKind != subKind) continue;
        const int value = cache->getInt(counter.key) + amount;
        cache->setInt(counter.key, value);
        if (counter.list == DAILY) {
            saveEveryTaskData(type, subKind, value);
        } else {
            saveTaskData(type, subKind, value);
        }
    }
}

void TaskManager::saveEveryTaskData(TaskType type, int subKind, int value) {
    set_progress(v_everyTaskData, type, subKind, value, false);
}

void TaskManager::saveTaskData(TaskType type, int subKind, int value) {
    // Achievements for the highest level move together, each up to its own total: level 7 puts 5
    // in a row that asks for 5, and 7 in one that asks for 10.
    set_progress(v_taskData, type, subKind, value, type == TASK_COMPLETE_LEVEL_MAX);
}

void TaskManager::completeTask() {
    bool isChanged = false;
    const auto finish = [&](TaskRow& row) {
        set_state(row, ROW_CLAIMABLE);
        isChanged = true;
    };
    for (TaskRow& row : v_everyTaskData) {
        // Leaving ROW_IN_PROGRESS is what keeps a finished row from being announced again at the
        // next hook.
        if (state_of(row) == ROW_IN_PROGRESS && is_at_goal(row)) finish(row);
    }
    for (TaskRow& row : v_taskData) {
        if (state_of(row) == ROW_IN_PROGRESS && checkAchievement(row)) finish(row);
    }
    if (!isChanged) return;
    GlobalNotificationCenter::getInstance()->postEvent(EventName::kTaskComplete);
    Toast::show(kCompleteToast, Toast::SHOW_SLIDE);
}

bool TaskManager::checkAchievement(TaskRow& row) const {
    switch (type_of(row)) {
        case TASK_HAVE_WEAPON: {
            const WEAPON_TYPE gun{number_in(row, kSubKind)};
            // An achievement for WEAPON_SHOUQIANG is never finished here.
            if (gun == WEAPON_SHOUQIANG || !settings().getBool(keys_of(gun).owned)) return false;
            row[kNow] = 1;
            return true;
        }
        case TASK_HAVE_WEAPON_NUM:
            // Written even when the goal is not reached, so that the list shows how many guns are
            // owned. The goal is the number of guns in kAllGuns, not the row's total.
            row[kNow] = getHaveWeaponNum();
            return number_in(row, kNow) >= std::ssize(kAllGuns);
        default: return is_at_goal(row);
    }
}
