// The keys of the settings store. Those of each gun are in actors/Weapons.h.
#pragma once

namespace StoredKey {

// Start-up, sound and platform.
inline constexpr char kFirstTimeOpenGame[] = "FirstTimeOpenGame";  // true while unset
inline constexpr char kEnteredApp[] = "isEnteredApp";
inline constexpr char kMusic[] = "music_tag_name";    // an integer: 1 on, 0 off
inline constexpr char kEffect[] = "effect_tag_name";  // the same
inline constexpr char kSdkPlatform[] = "sdk_platform";

// The calendar.
struct Date {
    const char *year, *month, *day;
};
inline constexpr Date kLastDay{"last_year", "last_mon", "last_day"};
inline constexpr Date kLastSmallGift{"small_last_year", "small_last_mon", "small_last_day"};
inline constexpr char kDrawDailyTasks[] = "flush_every_task";
inline constexpr char kDailyRewardTaken[] = "every_rewarded";
inline constexpr char kDailyRewardDay[] = "every_rewarded_day";  // 1 while unset
inline constexpr char kShowSmallGift[] = "is_show_small_gift";
inline constexpr char kBoughtSmallGoldGift[] = "is_buy_small_gold_gift";

// The player.
inline constexpr char kGold[] = "game_gold_num_tag";
inline constexpr char kLevel[] = "game_level_tag";
// The stored level, a multiple of 5, is to be played again as a special level.
inline constexpr char kSpecialLevelNext[] = "is_special_level_next";
inline constexpr char kLives[] = "life_num_tag_name";
inline constexpr char kBlood[] = "role_blood_num_tag_name";
// A killing bite is stored, and no spare life, revival or game over has settled it yet.
inline constexpr char kDying[] = "is_role_dying_tag";
inline constexpr char kLastGun[] = "previous_game_used_game_idx";  // -1 for none
inline constexpr char kPlayedGame[] = "isPlayedGame";
inline constexpr char kSceneEntries[] = "enter_game_scene_name_num_tag";
inline constexpr char kHookOwned[] = "COLD_STEEL_gouzi_exist_TAG";
inline constexpr char kColdSteelLevel[] = "cold_steel_level_tag";

// The tasks. A claim is noted here together with its reward, until the task database has it.
inline constexpr char kClaimedTask[] = "claimed_task_%d";  // by the task's id

}  // namespace StoredKey
