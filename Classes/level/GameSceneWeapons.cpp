// GameScene: the gun in hand, and its seconds of unlimited shooting.

#include <algorithm>
#include <cmath>

#include "actors/CountTimeUtils.h"
#include "actors/Role.h"
#include "actors/RoleDataManager.h"
#include "actors/WeaponManager.h"
#include "core/GameHelper.h"
#include "engine/base/Log.h"
#include "level/GamePattenUtils.h"
#include "level/GameScene.h"
#include "level/GameStatusUILayer.h"

using namespace engine;

WEAPON_TYPE GameScene::getGunInHand() const {
    return i_currentBulletIndex < std::ssize(v_gameWeaponIndexVs)
               ? v_gameWeaponIndexVs[i_currentBulletIndex]
               : WEAPON_SHOUQIANG;
}

void GameScene::saveSingleWeaponBullets() {
    m_pRoleDataManager->saveAllBulletNumsAndType(getGunInHand(), i_currentBulletNum);
}

void GameScene::change_weapon_event_logic() {
    if (!verify(!v_gameWeaponIndexVs.empty(), "子弹的种类最少有一个")) return;
    logDebug("....切换武器...");
    play_effect(switchgun_effect);
    m_pRole->stop_shoot_gun_logic();
    saveSingleWeaponBullets();
    const auto next = (i_currentBulletIndex + 1) % std::ssize(v_gameWeaponIndexVs);
    upgrade_all_weapon(v_gameWeaponIndexVs[next], true);
}

void GameScene::upgrade_all_weapon(WEAPON_TYPE gun, bool takeInHand) {
    const WEAPON_TYPE target = takeInHand ? gun : getGunInHand();
    std::vector<WEAPON_TYPE> guns;
    WeaponManager::getInstance()->loadRoleAllWeapon(guns);
    const auto found = std::ranges::find(guns, target);
    if (!verify(found != guns.end(), "不可能没有武器,查看问题")) return;

    // The trigger that is held belongs to the gun that is put away.
    if (target != getGunInHand()) m_pRole->stop_shoot_gun_logic();
    i_currentBulletIndex = static_cast<int>(found - guns.begin());
    v_gameWeaponIndexVs = std::move(guns);
    i_currentBulletNum = WeaponManager::getInstance()->getBulletNumByType(target);
    m_pGameStatusUILayer->setCurrnetBulletNum(i_currentBulletNum);
    if (takeInHand) {
        m_pGameStatusUILayer->completeSwitchWeapon(target, false);
        m_pRole->switch_guns(target);
    }
}

// --- The count-down. It runs only in the fighting part of a level, and never in a gold level,
// where all shooting is free.

void GameScene::start_countdown() {
    const bool isFighting = b_isLevel && b_isCanControlRole && !b_isGameCompleted;
    if (!isFighting || m_pGamePattenUtils->isSpecialLevel(SPECIAL_GOLD)) return;

    end_countdown();
    m_countdownGun = getGunInHand();
    f_unlimitedSeconds = m_pCountTimeUtils->getUnlimite(*m_countdownGun);
    if (f_unlimitedSeconds <= 0) return unlimite_shoot_schedule();

    if (!std::exchange(b_isUnlimitedEffectShown, true)) {
        b_isUnlimitedShooting = true;
        m_pGameStatusUILayer->showUnlimitBulletEffect();
    }
    show_countdown(0);
    m_pGameStatusUILayer->setCountDonwVisable(true);
    everyFrame<&GameScene::show_countdown>();
}

// Counted by the frame, so that a pause costs nothing. It shows the whole seconds left after the
// one under way, and ends one second after it shows 0.
void GameScene::show_countdown(float seconds) {
    f_unlimitedSeconds = std::max(f_unlimitedSeconds - seconds, 0.0f);
    if (f_unlimitedSeconds <= 0) return unlimite_shoot_schedule();
    const int shown = static_cast<int>(std::ceil(f_unlimitedSeconds)) - 1;
    m_pGameStatusUILayer->setCountDownNum(shown);
}

void GameScene::end_countdown() {
    cancel<&GameScene::show_countdown>();
    if (const auto gun = std::exchange(m_countdownGun, std::nullopt)) {
        m_pCountTimeUtils->saveUnlimite(*gun, f_unlimitedSeconds);
    }
}

void GameScene::unlimite_shoot_schedule() {
    end_countdown();
    b_isUnlimitedEffectShown = b_isUnlimitedShooting = false;
    m_pGameStatusUILayer->setCountDonwVisable(false);
    m_pGameStatusUILayer->showNormalBulletEffect();
    logDebug("无限射击时间到了");
}

// Where no count-down runs, the seconds keep for a later level.
void GameScene::start_unlimite_shoot(float seconds) {
    end_countdown();
    m_pCountTimeUtils->saveUnlimite(getGunInHand(), seconds);
    start_countdown();
}
