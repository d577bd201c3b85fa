// Every named event of the game. Events carry no data unless it says so here.
#pragma once

namespace EventName {

// To the menu.
inline constexpr char kAboutBack[] = "about_back_noti_tag";
inline constexpr char kSettingBack[] = "setting_back_noti_tag";
inline constexpr char kSelectBack[] = "select_back_noti_tag";
inline constexpr char kDailyRewardClaimed[] = "reward_every_success_tag";

// From the tasks.
inline constexpr char kTaskRewardClaimed[] = "reward_task_success_tag";
inline constexpr char kTaskComplete[] = "task_complete_tag";

// To and from GameScene.
inline constexpr char kResumeGame[] = "resume_game_noti_tag";
inline constexpr char kGameToEntry[] = "game_to_entry_noti_tag";
inline constexpr char kPauseGame[] = "pause_game_noty_tag";
inline constexpr char kEnterBackground[] = "game_enter_background";
inline constexpr char kPlayPaused[] = "online_game_pause_noti_tag";
inline constexpr char kPlayResumed[] = "online_game_resume_noti_tag";

// Payment results, each with a PayResultInfo. The machine gun's two names are crossed.
inline constexpr char kShopGoldPaid[] = "GAME_SCENE_SHOP_BUY_GOLD_NOTI_TAG";
inline constexpr char kMachineGunPaid[] = "game_scene_shop_upgrae_ak_noti_tag";
inline constexpr char kMachineGunUpgradePaid[] = "game_scene_shop_buy_ak_noti_tag";
inline constexpr char kBulletGiftPaid[] = "BulletGiftDialog";
inline constexpr char kWeeksGiftPaid[] = "WeeksGiftDialog";
inline constexpr char kResurrectionGiftPaid[] = "ResurrectionGiftDialog";
inline constexpr char kGoldGiftPaid[] = "gold_gift_dialog_noti_tag";
inline constexpr char kGoldPaid[] = "BuyGoldDialog";
inline constexpr char kBulletsPaid[] = "BuyBulletDialog";
inline constexpr char kSmallGiftPaid[] = "AllSmallGiftDialog";

// Sound. Playing carries one of the two texts below; the switches carry "open" or anything else.
inline constexpr char kPlayMusic[] = "play_bg_music_noti_tag";
inline constexpr char kStopMusic[] = "stop_bg_music_noti_tag";
inline constexpr char kMusicSwitch[] = "muisc_event";
inline constexpr char kEffectSwitch[] = "effect_event";

}  // namespace EventName

inline constexpr char kMenuMusicRequest[] = "menu";
inline constexpr char kGameMusicRequest[] = "game";
