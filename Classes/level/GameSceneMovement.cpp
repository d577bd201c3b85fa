// GameScene: walking, the camera, the finish and what comes next.

#include <algorithm>

#include "actors/Role.h"
#include "core/CacheKeys.h"
#include "core/HelperFunction.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "frontend/GameSplashScene.h"
#include "level/CameraFunctionTools.h"
#include "level/GamePattenUtils.h"
#include "level/GameScene.h"
#include "level/LatePictures.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {

// Moves the hunter and the camera, and carries a finished level or shop over to the next scene.
// role_move_schedule takes the step before it tests the exit, so an arrival is noticed on the same
// tick. Two camera timers relieve each other: a turn swaps following for easing, and easing swaps
// back when done. Touching the exit sets b_isGameCompleted, which shuts out the controls, and the
// closing sequence ends by replacing the scene.
constexpr float kGuideArrowDistance = 500;  // pixels before the exit
constexpr float kShopExitSeconds = 3.0f, kFadeSeconds = 0.3f;

// Level 4, level 5, special level 5, level 6: the special level keeps the number.
void advance_past(int level) {
    // The stored flag tells which of the two was just played. Leaving level 5 finds it false, sets
    // it and keeps the number; leaving special level 5 finds it true, clears it and stores 6.
    const bool isSpecialNext =
        has_special_level(level) && !settings().getBool(StoredKey::kSpecialLevelNext);
    settings().setBool(StoredKey::kSpecialLevelNext, isSpecialNext);
    if (!isSpecialNext) settings().setInt(StoredKey::kLevel, level + 1);
    settings().flush();
}

}  // namespace

void GameScene::role_move_schedule(float seconds) {
    handle_role_move_logic(seconds);
    handle_role_enter_in_right_screen_event();
}

// f_roleSpeed is a distance per call, not per second, as the elapsed time is not used.
void GameScene::handle_role_move_logic(float) {
    const bool isBusy = b_isColdSteelUsing || m_pRole->getIsRoleShootPenzi() ||
                        m_pRole->getIsRoleShootShouqiang() || m_pRole->isIndoors();
    // A busy hunter only stands still; his speed is kept, so he walks on afterwards if the arrow
    // is still held.
    if (f_roleSpeed == 0 || isBusy || m_pRole->getIsDead()) return;

    const float margin = m_pRole->width() / 2;
    float x = std::max(m_pRole->x() + f_roleSpeed, margin);
    // The other maps end in their exit.
    if (isSpecialLevel()) x = std::min(x, m_pCameraFunctionTools->getMapSize().width - margin);
    m_pRole->setX(x);
}

// --- The camera follows, except while it eases over after a turn.

void GameScene::camera_move_schedule(float) { m_pCameraFunctionTools->handle_camera_move_logic(); }

void GameScene::do_fix_camera_if_needed() {
    if (!m_pCameraFunctionTools->isNeedFixCamera()) return;
    logDebug("可以修复镜头");
    // Following stops before easing starts, as both would move the same camera.
    cancel<&GameScene::camera_move_schedule>();
    everyFrame<&GameScene::fix_camera_logic>();
}

void GameScene::fix_camera_logic(float) {
    if (!m_pCameraFunctionTools->camera_fix_move_logic()) return;
    cancel<&GameScene::fix_camera_logic>();
    everyFrame<&GameScene::camera_move_schedule>();
}

// --- The finish.

void GameScene::handle_role_enter_in_right_screen_event() {
    if (b_isGameCompleted || !m_completeZone) return;
    const Rect role = m_pRole->bounds();
    // With the exit's left edge at 3000, the arrow shows once his right side passes 2500. Further
    // back it is hidden only if b_isGuideArrowHintDone is set.
    if (role.right() > m_completeZone->left() - kGuideArrowDistance) {
        m_pGuideArrow->setVisible(true);
    } else if (b_isGuideArrowHintDone) {
        m_pGuideArrow->setVisible(false);
    }
    if (role.intersects(*m_completeZone) && !m_pRole->getIsDead())
        normal_patten_game_finish_event();
}

void GameScene::complete_game() {
    b_isGameCompleted = true;
    // The gun has to be stopped here, because gun_btn_up ignores releases once the game is
    // completed.
    m_pRole->stop_shoot_gun_logic();
    m_pRole->setIsRoleEnterCompleteZone(true);
}

void GameScene::normal_patten_game_finish_event() {
    logDebug("================玩家进入完成区域===========");
    complete_game();
    // Set directly, since the arrow handlers now refuse input; handle_role_move_logic still runs
    // and walks him out.
    f_roleSpeed = kWalkSpeed;
    changeCurrentRoleFaceDirection(FACE_RIGHT);
    m_pRole->show_role_run_anim_when_enter_complete_zone();
    play_role_enter_complete_zone_anim();
}

void GameScene::play_role_enter_complete_zone_anim() {
    ActionPtr leave = call([this] { role_enter_complete_zone_anim_callback(); });
    // A shop has no verdict and no level to store, so it just waits while he walks off.
    if (!b_isLevel) return run(sequence(delay(kShopExitSeconds), std::move(leave)));

    store_completed_level();
    unlimite_shoot_schedule();
    // The banner comes first because the verdict takes its height from it.
    add_black_banner(kVerdictZOrder);
    Sprite* verdict = add(Sprite::fromFile(kLevelCompletePicture), kVerdictZOrder);
    // Starts just beyond the right edge: on a screen 960 wide, a verdict 400 wide slides from 1160
    // to 480.
    verdict->setPosition({width() + verdict->width() / 2, m_pBlackBanner->y()});
    verdict->run(
        sequence(moveTo(0.7f, {width() / 2, verdict->y()}), delay(1.3f), std::move(leave)));
    TaskManager::getInstance()->setCompleteLevel(i_level);
}

// At once, not when the verdict has gone: a game ended meanwhile, as a phone ends one in the
// background, must not play the level again. The statistics record waits for the verdict.
void GameScene::store_completed_level() {
    const Settings::Change completion(settings());
    saveSingleWeaponBullets();
    advance_past(i_level);
}

void GameScene::role_enter_complete_zone_anim_callback() {
    // Nothing may go on moving or fire again during the fade to the next scene.
    stopActions();
    cancelTimers();
    if (b_isLevel) HELPER_FUNCITON_4_GAME::finishiGameLevel(i_level);
    // Levels and shops alternate, so what follows is the opposite of this scene.
    LocalVaribles::getInstance()->setBool(CacheKey::kNextIsLevel, !b_isLevel);
    const auto place =
        b_isLevel ? GameSplashScene::TO_PLACE_SHOP : GameSplashScene::TO_PLACE_GAME_FROM_SHOP;
    director().replaceScene(GameSplashScene::createScene(place), kFadeSeconds);
}
