// GameScene: pausing and resuming, the pause panel, and the hunter's death.

#include <algorithm>

#include "actors/Role.h"
#include "actors/RoleDataManager.h"
#include "core/CacheKeys.h"
#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"
#include "core/HelperFunction.h"
#include "core/LocalVaribles.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "level/DeadLayer.h"
#include "level/GameScene.h"
#include "level/GameStatusUILayer.h"
#include "level/PauseLayerInGame.h"
#include "shop/PopWindowHelper.h"

using namespace engine;

void GameScene::pause_game_logic() {
    releaseAllControlEvents();
    end_countdown();
    GameHelper::handleGameStatePauseOrResume(this, GameHelper::GAME_STATE_PAUSE);
    GlobalNotificationCenter::getInstance()->postEvent(EventName::kPlayPaused);
}

// Whatever covered play calls this when it goes; the last to go resumes it.
void GameScene::resuem_game_logic() {
    releaseAllControlEvents();
    const bool isCovered = b_isPaused || b_isOutOfLives ||
                           LocalVaribles::getInstance()->getInt(CacheKey::kOpenDialogs) > 0;
    if (!isCovered && isPaused()) {
        GameHelper::handleGameStatePauseOrResume(this, GameHelper::GAME_STATE_RESUME);
        start_countdown();
    }
    GlobalNotificationCenter::getInstance()->postEvent(EventName::kPlayResumed);
}

// --- The pause panel.

// Once the level is completed, nothing may stop it from advancing.
void GameScene::open_pause_panel() {
    if (b_isGameCompleted || std::exchange(b_isPaused, true)) return;
    m_pPauseLayer = parent()->add(PauseLayerInGame::create());
    pause_game_logic();
}

void GameScene::pause_menu_click_event() {
    if (!isCanHandleRoleControl()) return;
    play_effect(btn_click_effect);
    open_pause_panel();
}

void GameScene::key_released_event() {
    if (!b_isPaused) return open_pause_panel();
    m_pPauseLayer->removeFromParent();
    resume_game_event({});
}

void GameScene::pause_game_event(const Event&) {
    if (b_isLevel && !LocalVaribles::getInstance()->getBool(CacheKey::kPopWindowShown)) {
        open_pause_panel();
    }
}

// Leaving without reviving is the end of the game, and leaving while he falls costs what his fall
// would have: a spare life, or the game.
void GameScene::game_to_entry_event(const Event&) {
    if (b_isOutOfLives) return dead_layer_disappear();
    settle_death();
    leave_for_menu();
}

// The panel removes itself.
void GameScene::resume_game_event(const Event&) {
    if (!std::exchange(b_isPaused, false)) return;
    m_pPauseLayer = nullptr;
    resuem_game_logic();
}

// --- Death.

// The life he spends and the blood he comes back with are stored together: a save with one and
// not the other would bring him back dead.
void GameScene::role_dead() {
    const Settings::Change death(settings());
    // A save of an older game may hold the -1 of an offer that was left; it owes nothing.
    const int stored = m_pRoleDataManager->getUserNowLife();
    const int lives = std::max(stored, 0) - 1;
    m_pGameStatusUILayer->setLifeNum(std::max(lives, 0));
    m_pRoleDataManager->addUserLife(lives - stored);
    if (lives < 0) {
        show_life_gift_dlg();
    } else {
        role_reborn_logic(false);
    }
}

void GameScene::add_role_life(int lives) {
    m_pRoleDataManager->addUserLife(lives);
    m_pGameStatusUILayer->setLifeNum(m_pRoleDataManager->getUserNowLife());
}

void GameScene::role_reborn_logic(bool isBought) {
    m_pRole->role_reborn(isBought);
    // An arrow that was let go while he lay dead went unheard.
    f_roleSpeed = 0;
    releaseAllControlEvents();
    if (std::exchange(b_isOutOfLives, false)) resuem_game_logic();
}

void GameScene::show_life_gift_dlg() {
    b_isOutOfLives = true;
    pause_game_logic();
    m_pPopWindowHelper->show_pop_window_4_dead(getPurchaseCallback(),
                                               [this] { show_dead_layer(); });
}

void GameScene::show_dead_layer() {
    parent()->add(DeadLayer::create())->setDISAPPEAR_CALLBACK([this] { dead_layer_disappear(); });
}

void GameScene::dead_layer_disappear() {
    if (std::exchange(b_isGameOver, true)) return;
    HELPER_FUNCITON_4_GAME::failGameLevel(i_level);
    m_pRoleDataManager->clearAllGameDataCacheWhenHasNoLife();
    leave_for_menu();
}

// For a scene left between the killing bite and the end of the death: it stands all the same.
void GameScene::settle_death() {
    if (b_isGameOver || !m_pRoleDataManager->isDying()) return;
    if (!m_pRoleDataManager->settleDeath()) return;
    b_isGameOver = true;
    HELPER_FUNCITON_4_GAME::failGameLevel(i_level);
}
