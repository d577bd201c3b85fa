// The sprite sheets that each scene needs, and the statistics records that play sends.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum LOADING_PLIST_SCENE : int {
    LOADING_LAUNCH,
    LOADING_GAME_FROM_ENTRY,
    LOADING_ENTRY,
    LOADING_SHOP,
    LOADING_GAME_FROM_SHOP,
};

// The menu adds these two for its gold dialog.
inline constexpr char kDialogTitleSheet[] = "img/dialog/dialog_prompt_title_toast.plist";
inline constexpr char kDialogContentSheet[] = "img/dialog/dialog_common_content_price_icon.plist";

namespace HELPER_FUNCITON_4_GAME {

// Replaces the list by the set's sheets, in loading order.
void setLoadingContentsByScene(std::vector<std::string>& sheets, LOADING_PLIST_SCENE scene);
// Empties the frame cache, loads the set and then calls back, all within the call.
void loadingPlist(LOADING_PLIST_SCENE scene, const std::function<void()>& callback);

void startGameLevel(int level);
void finishiGameLevel(int level);
void failGameLevel(int level);
void killDinoRecord();
void getGoldRewardFromDoorRecord(int amount);
void getShouqiangBulletRewardFromDoorRecord(int amount);
void getPenziBulletRewardFromDoorRecord(int amount);
void getChongfengqiangBulletRewardFromDoorRecord(int amount);
void getJiguanqiangBulletRewardFromDoorRecord(int amount);

}  // namespace HELPER_FUNCITON_4_GAME
