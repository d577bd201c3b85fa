/*
 * Swaps the cached sprite sheets when the game moves between scenes, and forwards play statistics
 * to the Java bridge. A scene value is turned into a list of sheets, the frame cache is emptied
 * and refilled from that list, and only then is the caller's callback run. The statistics
 * functions hold no state; they reach the bridge through the service locator.
 */
#include "core/HelperFunction.h"

#include "core/GameHelper.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCache.h"

using namespace engine;

namespace HELPER_FUNCITON_4_GAME {
namespace {

constexpr char kEntrySheet[] = "img/entry/entry.plist";
constexpr char kEntryGiftSheet[] = "img/entry/gold_and_weeks_gigt.plist";
constexpr char kTaskSheet[] = "img/task/task.plist";
constexpr char kSettingSheet[] = "img/setting/setting.plist";
constexpr char kGameSheet[] = "img/game/game_ui.plist";
constexpr char kBloodSheet[] = "img/game/game_blood.plist";
constexpr char kShopSheet[] = "img/game/game_shop.plist";
constexpr char kDoorSheet[] = "map/door/door.plist";

std::vector<std::string> sheets_of(LOADING_PLIST_SCENE scene) {
    switch (scene) {
        case LOADING_LAUNCH:
        case LOADING_ENTRY: return {kEntrySheet, kEntryGiftSheet, kTaskSheet, kSettingSheet};
        case LOADING_GAME_FROM_ENTRY:
            return {kDialogTitleSheet, kDialogContentSheet, kGameSheet, kDoorSheet,
                    kSettingSheet,     kBloodSheet,         kTaskSheet};
        // The same set as on the way in from the entry scene, but without the task sheet.
        case LOADING_GAME_FROM_SHOP:
            return {kDialogTitleSheet, kDialogContentSheet, kGameSheet,
                    kDoorSheet,        kSettingSheet,       kBloodSheet};
        // The shop needs neither the door sheet nor the blood sheet, so coming from here into a
        // level loads both anew.
        case LOADING_SHOP:
            return {kDialogTitleSheet, kDialogContentSheet, kGameSheet,
                    kShopSheet,        kSettingSheet,       kTaskSheet};
    }
    // A value outside the enum ends up here, and loadingPlist checks for the empty list.
    return {};
}

void replace_sheets(const std::vector<std::string>& sheets) {
    // The copy keeps the old pictures until the end, so a sheet that stays is not decoded again.
    const FrameCache outgoing = frames();
    // This must come after the copy. The setting sheet, for one, is in every set, and without the
    // copy its picture would have no holder between the clearing and the reloading.
    frames().clear();
    for (const std::string& sheet : sheets) {
        logDebug("%s", sheet.c_str());
        frames().addSheet(sheet);
    }
}

JNITools& java() { return *GameHelper::getInstance()->getJniTools(); }

}  // namespace

void setLoadingContentsByScene(std::vector<std::string>& sheets, LOADING_PLIST_SCENE scene) {
    sheets = sheets_of(scene);
}

void loadingPlist(LOADING_PLIST_SCENE scene, const std::function<void()>& callback) {
    std::vector<std::string> sheets;
    setLoadingContentsByScene(sheets, scene);
    verify(!sheets.empty(), "没有找到要加载Plist");
    replace_sheets(sheets);
    // By now the whole set has been added, so the callback can use the new frames. An empty
    // function is allowed and skipped.
    if (callback) callback();
}

void startGameLevel(int level) { java().startGameLevelRecord(level); }
void finishiGameLevel(int level) { java().endGameLevel(level); }
void failGameLevel(int level) { java().failGameLevelRecord(level); }
void killDinoRecord() { java().killDinoNumRecord(); }

// The numbers are the statistics service's ids for the kinds of reward.
void getGoldRewardFromDoorRecord(int amount) { java().getRewardFromDoorRecord(17, amount); }
// The function fixes the kind and passes the amount on unchanged: 30 bullets go out as the pair
// 18, 30.
void getShouqiangBulletRewardFromDoorRecord(int amount) {
    java().getRewardFromDoorRecord(18, amount);
}
void getPenziBulletRewardFromDoorRecord(int amount) { java().getRewardFromDoorRecord(19, amount); }
void getChongfengqiangBulletRewardFromDoorRecord(int amount) {
    java().getRewardFromDoorRecord(20, amount);
}
void getJiguanqiangBulletRewardFromDoorRecord(int amount) {
    java().getRewardFromDoorRecord(21, amount);
}

}  // namespace HELPER_FUNCITON_4_GAME
