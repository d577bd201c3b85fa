// Holds today's three daily tasks and the achievements while the game runs: turns what the player
// does into progress, marks finished rows as claimable and writes them back to TaskTools.
// TaskManagerDraw.cpp draws a new day's tasks, TaskManagerProgress.cpp has the hooks.
#pragma once

#include <array>
#include <set>

#include "actors/ActorTypes.h"
#include "actors/Weapons.h"
#include "core/Singleton.h"
#include "tasks/TaskCounters.h"
#include "tasks/TaskRow.h"

class TaskManager : public Singleton<TaskManager> {
public:
    static constexpr char kCompleteToast[] = "img/task/task_complete_sprite.png";

    // The ids of today's tasks, in the settings store and in LocalVaribles.
    static constexpr std::array kDailyIdKeys{"select_everytask_id_1", "select_everytask_id_2",
                                             "select_everytask_id_3"};

    static void deleteTaksToolsInstance() { destroyInstance(); }

    // --- The launch calls one of these, once, after TaskTools has read the rows.

    // Goes on with the tasks that were drawn earlier today.
    void loadTaskData();
    // Draws two tasks that pay gold and one that pays bullets, from those that suit the guns owned.
    void EveryDayloadTaskData();

    // --- The hooks through which play reports.

    void startOnlineTime();  // one second more
    void setInHouse();
    void setKillDino(bool byColdSteel, WEAPON_TYPE weapon, DINO_TYPE dino);
    void setBuyBullet(WEAPON_TYPE weapon);
    void setWeaopnLevelUp(WEAPON_TYPE weapon);
    void setBuyBlood();
    void setInShop();
    void setNowLevelKillDinoStart();
    void setNowLevelKillDino();
    void setNowLevelGetGoldStart();
    void setNowLevelGetGold(int gold);
    void setCompleteLevel(int level);
    void setGold(int gold);
    void setCompleteSpecialLevel();
    // Makes every row that has reached its goal claimable, and announces it once.
    void completeTask();

    // --- For the task list and its badge.

    // Claimable rows first, rewarded ones last. The manager's own list keeps that order too.
    TaskRows getEveryTaskData();
    TaskRows getTaskData();
    // Some reward is waiting.
    bool getIsTaskComplete() const;
    // Notes a claim in the settings store. The caller grants the reward in the same change, so
    // that the two are stored together or not at all.
    void noteClaim(int id);
    // Marks the row rewarded and writes it back. The claim has been noted and stored.
    void setRewrdedTask(int id);
    // Some row of the id has been rewarded, in either list: a copy of it pays nothing.
    bool isPaid(int id) const;
    int getHaveWeaponNum() const;

    // Writes today's rows and the achievements back; false when one of them could not be. Once
    // they are stored, the notes of their claims are cleared.
    bool flush();
    // False when the table could not be read at launch.
    bool hasStoredRows() const { return !v_taskSqlData.empty(); }

private:
    void copyStoredRows();
    void loadToLocal();
    void loadWeaponInfo();
    // Both answer from what loadWeaponInfo saw last.
    bool isHave(WEAPON_TYPE gun) const;
    bool isBelowCap(WEAPON_TYPE gun) const;

    void deleteEveryTaskNowData();
    void selectEveryTask();
    // Each of these four filters adds the row to the selectable ones, if it suits the player.
    void getEveryTask(TaskType type, const TaskRow& row);
    void isDinoType(AdditionalTaskTypeForDino subKind, const TaskRow& row);
    void isBuyBullet(AdditionalTaskTypeForBuyBullet subKind, const TaskRow& row);
    void isWeaopnLevelUp(AdditionalTaskTypeForWeaponLevelUp subKind, const TaskRow& row);
    void getGoldTask();
    void getBulletTask();
    // The pool's end when it is empty.
    TaskRows::iterator drawFrom(TaskRows& pool);

    void setWeaopnKillDino(WEAPON_TYPE weapon, DINO_TYPE dino);
    // Adds to the daily counter and the achievement's counter of this kind, where it has them.
    void advance(TaskType type, int subKind = kNoSubKind, int amount = 1);
    void report(TaskType type, int amount = 1);
    void saveEveryTaskData(TaskType type, int subKind, int value);
    void saveTaskData(TaskType type, int subKind, int value);
    // Brings the rows that ask for guns up to date on the way.
    bool checkAchievement(TaskRow& row) const;

    TaskRows v_everyTaskData;  // today's
    TaskRows v_taskData;       // the achievements
    TaskRows v_everyTaskCandidates, v_goldTaskPool, v_bulletTaskPool, v_everyTaskSelectable;
    TaskRows v_taskSqlData;  // the whole table, as it was at launch
    // Claims noted in the settings store but not yet in the task database.
    std::set<int> s_unstoredClaims;
    bool isHavePenzi = false, isHaveChongfengqiang = false, isHaveJiguanqiang = false;
    // -1 for a gun that is not owned.
    int i_shouqiangLevel = -1, i_penziLevel = -1, i_chongfengqiangLevel = -1,
        i_jiguanqiangLevel = -1;
    int i_selectTaskNum = 0;
};
