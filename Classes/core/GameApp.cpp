#include "core/GameApp.h"

#include <algorithm>
#include <array>

#include "actors/CountTimeUtils.h"
#include "actors/RoleDataManager.h"
#include "actors/WeaponManager.h"
#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"
#include "core/HelperFunction.h"
#include "core/LocalVaribles.h"
#include "core/PayTools.h"
#include "core/Random.h"
#include "core/StoredKeys.h"
#include "core/TimerTools.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "frontend/EntryScene.h"
#include "tasks/TaskManager.h"
#include "tasks/TaskTools.h"

using namespace engine;

namespace {

constexpr Size kBaseDesignSize{960, 640};
constexpr double kFrameInterval = 1.0 / 60;
constexpr int kHuge = 1'000'000;

void play_requested_music(const Event& event) {
    const std::string_view request = event.data ? event.dataAs<char>() : "";
    if (request != kMenuMusicRequest && request != kGameMusicRequest) return;
    const char* track = request == kMenuMusicRequest ? menu_music
                        : Random::draw(2) == 1       ? game_music2
                                                     : game_music1;
    logDebug("music: %s", track);
    GameHelper::getInstance()->getSoundUtils()->playMusic(track, true);
}

// Play never takes a number this far out, but a damaged save can; sums with it would overflow. A
// key that a damaged save lost reads as the game's unset, and is stored anew where that is too low:
// a level starts at 1, as the first launch stores it for every gun, bought or not.
void limit_stored_numbers() {
    const auto limit = [](const char* key, int least, int most = kHuge, int unset = 0) {
        if (!settings().contains(key) && unset < least) {
            settings().setInt(key, least);
            logError("%s reads as unset; it was set to %d", key, least);
            return;
        }
        const int value = settings().getInt(key, unset);
        if (value >= least && value <= most) return;
        settings().setInt(key, std::clamp(value, least, most));
        logError("the stored %s is %d; it was set to %d", key, value, settings().getInt(key));
    };
    limit(StoredKey::kGold, 0, kMostGold);
    limit(StoredKey::kLevel, 1);
    limit(StoredKey::kLives, -kHuge);
    limit(StoredKey::kBlood, -kHuge);
    limit(StoredKey::kSceneEntries, 0);
    limit(StoredKey::kDailyRewardDay, 1, kHuge, 1);
    limit(StoredKey::kColdSteelLevel, 1);
    for (const GunKeys& gun : kGunKeys) {
        for (const char* key : {gun.bullets, gun.unlimitedSeconds}) limit(key, 0);
        limit(gun.level, 1);
    }
}

// Only the first launch writes these, so a damaged flag must not let it run again over them.
bool holds_progress() {
    return std::ranges::any_of(
        std::array{StoredKey::kLevel, StoredKey::kGold, keys_of(WEAPON_SHOUQIANG).owned},
        [](const char* key) { return settings().contains(key); });
}

// Whole or not at all: a launch killed halfway through it starts afresh next time.
void write_first_launch_data() {
    const Settings::Change firstLaunch(settings());
    settings().setBool(StoredKey::kEnteredApp, true);
    if (holds_progress()) {
        logError("%s reads as unset, but the progress beside it is kept", StoredKey::kEnteredApp);
        return;
    }
    RoleDataManager().initRoleGameData();
    settings().setInt(StoredKey::kMusic, 1);
    settings().setInt(StoredKey::kEffect, 1);
    settings().setInt(StoredKey::kSceneEntries, 0);
}

// A game closed or killed while he lay dying: the death stands, as if it had run its course.
void settle_death_left_standing() {
    RoleDataManager player;
    if (!player.isDying()) return;
    const Settings::Change death(settings());
    const int level = settings().getInt(StoredKey::kLevel);
    if (!player.settleDeath()) return;
    CountTimeUtils().saveCountDownData(true);
    HELPER_FUNCITON_4_GAME::failGameLevel(level);
}

}  // namespace

GameApp::~GameApp() {
    TaskManager::deleteTaksToolsInstance();
    WeaponManager::free();
    PAY_TOOLS::PayTools::purge();
    LocalVaribles::purge();
    GlobalNotificationCenter::purge();
    GameHelper::purge();
}

bool GameApp::onLaunch() {
    if (!director().view()) director().setView(View::openWindow("My Game"));
    if (!director().view()) return false;
    setDesignResoulution(*director().view());
    initlize_data();
    director().setStepSeconds(kFrameInterval);

    std::vector<std::string> sheets;
    HELPER_FUNCITON_4_GAME::setLoadingContentsByScene(sheets, LOADING_LAUNCH);
    for (const std::string& sheet : sheets) frames().addSheet(sheet);

    load_task_data();
    HELPER_FUNCITON_4_GAME::loadingPlist(LOADING_LAUNCH, [this] { load_plist_callback(); });
    return true;
}

void GameApp::onBackground() {
    director().setAnimating(false);
    events().dispatch(EventName::kEnterBackground);
    speaker().pauseMusic();
}

void GameApp::onForeground() {
    director().setAnimating(true);
    speaker().resumeMusic();
    events().dispatch(EventName::kPauseGame);
}

void GameApp::setDesignResoulution(View& view) {
    const Size frame = view.frameSize();
    logDebug("screenSize width :%f === height :%f", frame.width, frame.height);
    const bool isWide = frame.width * kBaseDesignSize.height > frame.height * kBaseDesignSize.width;
    logDebug("%s", isWide ? "y > x" : "y < x");

    Size design = kBaseDesignSize;
    if (isWide) {
        design.height = frame.height * design.width / frame.width;
    } else {
        design.width = frame.width * design.height / frame.height;
    }
    view.setDesignSize(design);
}

void GameApp::initlize_data() {
    if (!settings().getBool(StoredKey::kEnteredApp)) write_first_launch_data();
    limit_stored_numbers();
    settle_death_left_standing();

    events().listen(EventName::kPlayMusic, play_requested_music);
    events().listen(EventName::kStopMusic, [](const Event&) {
        GameHelper::getInstance()->getSoundUtils()->stopBgMusic();
    });

    TimerTools::getInstance()->getSmallGiftCurrTime();
    TimerTools::getInstance()->getEveryDayCurrTime();
    TimerTools::deleteTimerInstance();
}

void GameApp::load_task_data() {
    // The table itself says whether it needs filling; the flag could be out of step with it.
    const bool isNewTable = TaskTools::getInstance()->initTaksInfo();
    if (isNewTable) settings().setBool(StoredKey::kDrawDailyTasks, true);
    settings().setBool(StoredKey::kFirstTimeOpenGame, false);
    TaskTools::getInstance()->loadTaskSQLData();
    TaskTools::deleteTaksToolsInstance();

    TaskManager* tasks = TaskManager::getInstance();
    if (settings().getBool(StoredKey::kDrawDailyTasks)) {
        tasks->EveryDayloadTaskData();
        // Until the draw is in the table, a restart would bring back an earlier day's progress.
        const bool isStored = tasks->hasStoredRows() && tasks->flush();
        settings().setBool(StoredKey::kDrawDailyTasks, !isStored);
    } else {
        tasks->loadTaskData();
    }
    settings().flush();
}

void GameApp::load_plist_callback() {
    logDebug("the start-up sheets are loaded");
    director().runScene(EntryScene::createScene());
}
