// The kinds of task and of reward. Their numbers are stored in the task table.
#pragma once

enum TaskType : int {
    TASK_ONLINE_TIME = 1,
    TASK_IN_HOUSE,
    TASK_KILL_DINO,        // by AdditionalTaskTypeForDino
    TASK_BUY_BULLET,       // by AdditionalTaskTypeForBuyBullet
    TASK_WEAPON_LEVEL_UP,  // by AdditionalTaskTypeForWeaponLevelUp
    TASK_BUY_BLOOD,
    TASK_IN_SHOP,
    TASK_NOW_LEVEL_KILL_DINO,
    TASK_NOW_LEVEL_GET_GOLD,
    TASK_COMPLETE_LEVEL_MAX,
    TASK_HAVE_WEAPON_NUM,
    TASK_HAVE_WEAPON,  // its sub-kind is the WEAPON_TYPE
    TASK_COMPLETE_SPECIAL_LEVEL,
    TASK_TOTAL_GOLD_NUM,
};

inline constexpr int kNoSubKind = -1;

// Each gun has a band of four: any dinosaur, baolong, sulong, bawanglong. The gaps are not counted.
enum AdditionalTaskTypeForDino : int {
    ADD_DINO_ANY = 1,
    ADD_DINO_BAOLONG,
    ADD_DINO_SULONG,
    ADD_DINO_BAWANGLONG,
    ADD_DINO_COLD_STEEL,
    ADD_DINO_SHOUQIANG = 6,
    ADD_DINO_SHOUQIANG_BAOLONG,
    ADD_DINO_SHOUQIANG_SULONG,
    ADD_DINO_PENZI = 10,
    ADD_DINO_PENZI_BAOLONG,
    ADD_DINO_CHONGFENGQIANG = 14,
    ADD_DINO_CHONGFENGQIANG_BAOLONG,
    ADD_DINO_CHONGFENGQIANG_SULONG,
    ADD_DINO_JIGUANQIANG = 18,
    ADD_DINO_JIGUANQIANG_BAOLONG,
    ADD_DINO_JIGUANQIANG_BAWANGLONG = 21,
};

// In these two, and in the rewards, the guns follow in the order of WEAPON_TYPE.
enum AdditionalTaskTypeForBuyBullet : int {
    ADD_BUY_BULLET_ANY = 1,
    ADD_BUY_BULLET_SHOUQIANG,
    ADD_BUY_BULLET_PENZI,
    ADD_BUY_BULLET_CHONGFENGQIANG,
    ADD_BUY_BULLET_JIGUANQIANG,
};

enum AdditionalTaskTypeForWeaponLevelUp : int {
    ADD_WEAPON_LEVEL_UP_ANY = 1,
    ADD_WEAPON_LEVEL_UP_SHOUQIANG,
    ADD_WEAPON_LEVEL_UP_PENZI,
    ADD_WEAPON_LEVEL_UP_CHONGFENGQIANG,
    ADD_WEAPON_LEVEL_UP_JIGUANQIANG,
};

enum TaskRewardType : int {
    REWARD_GOLD = 1,
    REWARD_SHOUQIANG_BULLET,
    REWARD_PENZI_BULLET,
    REWARD_CHONGFENGQIANG_BULLET,
    REWARD_JIGUANQIANG_BULLET,
    REWARD_ALL_BULLET,
    REWARD_BULLET_AND_GOLD,
};
