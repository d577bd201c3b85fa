// The progress counters, which live in LocalVaribles. A kind of task that has no counter here never
// advances. At launch each is loaded from the stored row at its position, so data/taskinfo.plist
// must list its rows in this order.
#pragma once

#include "tasks/TaskTypes.h"

// Ties each progress counter to a cache key, to the position of its stored row, and to the list
// and kind of task it counts for. TaskManager::loadToLocal walks the table and copies each row's
// progress into the cache under the counter's key; a counter without a row, or with a position
// past the end of the loaded rows, gets 0. The positions have gaps: the daily ones end at 28, the
// achievements start at 32, and 37 to 40 have no counter.
enum TaskList : int { DAILY, ACHIEVEMENT };

// One kind of task can have a counter in each list, with its own key and row, so that the day's
// progress and the achievement's stay apart: killing any dinosaur is at position 1 and again at
// 33.
struct TaskCounter {
    // Counted from 0 over all stored rows, before they are split into daily tasks and
    // achievements. The two lists order their kinds differently: sulong comes before baolong at 2
    // and 3, but after it at 35 and 34.
    int position;  // of its row in the table
    // Must be unique in the table, or the counter loaded later would overwrite the earlier one in
    // the cache.
    const char* key;
    TaskList list;
    TaskType type;
    // Narrows the type, as from any gun's upgrade at position 6 to the penzi's at 14. Types that
    // need no narrowing, such as TASK_IN_SHOP, keep the default.
    int subKind = kNoSubKind;
};

// Such a counter starts at 0.
inline constexpr int kNoRow = -1;

// Named because TaskLayer also reads this counter directly, to show the online time as minutes and
// seconds.
inline constexpr char kOnlineSecondsKey[] = "every_task_online_item";
// Set at launch, and advanced by nothing: pistol upgrades count only toward "any gun".
inline constexpr char kShouqiangLevelUpKey[] = "every_task_shouqiang_level_up";

// clang-format off
inline constexpr TaskCounter kTaskCounters[] = {
    { 0, "every_task_in_house",                     DAILY, TASK_IN_HOUSE},
    { 1, "every_task_kill_dino_num",                DAILY, TASK_KILL_DINO, ADD_DINO_ANY},
    { 2, "every_task_kill_sulong_num",              DAILY, TASK_KILL_DINO, ADD_DINO_SULONG},
    { 3, "every_task_kill_baolong_num",             DAILY, TASK_KILL_DINO, ADD_DINO_BAOLONG},
    { 4, "every_task_kill_bawanglong_num",          DAILY, TASK_KILL_DINO, ADD_DINO_BAWANGLONG},
    { 5, "every_task_buy_bullet",                   DAILY, TASK_BUY_BULLET, ADD_BUY_BULLET_ANY},
    { 6, "every_task_weapon_level_up",              DAILY, TASK_WEAPON_LEVEL_UP, ADD_WEAPON_LEVEL_UP_ANY},
    { 7, "every_task_buy_blood",                    DAILY, TASK_BUY_BLOOD},
    { 8, "every_task_in_shop",                      DAILY, TASK_IN_SHOP},
    { 9, "every_task_cold_steel_kill_dino_num",     DAILY, TASK_KILL_DINO, ADD_DINO_COLD_STEEL},
    {10, "every_task_now_level_kill_dino",          DAILY, TASK_NOW_LEVEL_KILL_DINO},
    {11, "every_task_now_level_get_gold",           DAILY, TASK_NOW_LEVEL_GET_GOLD},
    {12, "every_task_buy_shouqiang_bullet",         DAILY, TASK_BUY_BULLET, ADD_BUY_BULLET_SHOUQIANG},
    {13, "every_task_chongfengqiang_level_up",      DAILY, TASK_WEAPON_LEVEL_UP, ADD_WEAPON_LEVEL_UP_CHONGFENGQIANG},
    {14, "every_task_penzi_level_up",               DAILY, TASK_WEAPON_LEVEL_UP, ADD_WEAPON_LEVEL_UP_PENZI},
    {15, "every_task_jiguanqiang_level_up",         DAILY, TASK_WEAPON_LEVEL_UP, ADD_WEAPON_LEVEL_UP_JIGUANQIANG},
    {16, "ever_ytask_penzi_kill_dino_num",          DAILY, TASK_KILL_DINO, ADD_DINO_PENZI},
    {17, "every_task_chongfengqiang_kill_dino_num", DAILY, TASK_KILL_DINO, ADD_DINO_CHONGFENGQIANG},
    {18, "every_task_jiguangqiang_kill_dino_num",   DAILY, TASK_KILL_DINO, ADD_DINO_JIGUANQIANG},
    {19, "every_task_shouqiang_kill_baolong",       DAILY, TASK_KILL_DINO, ADD_DINO_SHOUQIANG_BAOLONG},
    {20, "every_task_shouqiang_kill_sulong",        DAILY, TASK_KILL_DINO, ADD_DINO_SHOUQIANG_SULONG},
    {21, "every_task_jiguanqiang_kill_bawanglong",  DAILY, TASK_KILL_DINO, ADD_DINO_JIGUANQIANG_BAWANGLONG},
    {22, "every_task_chongfengqiang_kill_baolong",  DAILY, TASK_KILL_DINO, ADD_DINO_CHONGFENGQIANG_BAOLONG},
    {23, "every_task_chongfengqiang_kill_sulong",   DAILY, TASK_KILL_DINO, ADD_DINO_CHONGFENGQIANG_SULONG},
    {24, "every_task_shouqiang_kill_dino_num",      DAILY, TASK_KILL_DINO, ADD_DINO_SHOUQIANG},
    {25, "every_task_jiguanqiang_kill_baolong",     DAILY, TASK_KILL_DINO, ADD_DINO_JIGUANQIANG_BAOLONG},
    {26, "every_task_penzi_kill_baolong",           DAILY, TASK_KILL_DINO, ADD_DINO_PENZI_BAOLONG},
    {27, "every_task_buy_jiguanqiang_bullet",       DAILY, TASK_BUY_BULLET, ADD_BUY_BULLET_JIGUANQIANG},
    {28, "every_task_buy_chongfengqiang_bullet",    DAILY, TASK_BUY_BULLET, ADD_BUY_BULLET_CHONGFENGQIANG},
    {kNoRow, kOnlineSecondsKey,                     DAILY, TASK_ONLINE_TIME},

    {32, "task_complete_level_max",     ACHIEVEMENT, TASK_COMPLETE_LEVEL_MAX},
    {33, "task_kill_dino",              ACHIEVEMENT, TASK_KILL_DINO, ADD_DINO_ANY},
    {34, "task_kill_baolong",           ACHIEVEMENT, TASK_KILL_DINO, ADD_DINO_BAOLONG},
    {35, "task_kill_sulong",            ACHIEVEMENT, TASK_KILL_DINO, ADD_DINO_SULONG},
    {36, "task_kill_bawanglong",        ACHIEVEMENT, TASK_KILL_DINO, ADD_DINO_BAWANGLONG},
    {41, "task_complete_special_level", ACHIEVEMENT, TASK_COMPLETE_SPECIAL_LEVEL},
    {42, "task_in_house_num",           ACHIEVEMENT, TASK_IN_HOUSE},
    {43, "task_total_gold_num",         ACHIEVEMENT, TASK_TOTAL_GOLD_NUM},
};
// clang-format on
