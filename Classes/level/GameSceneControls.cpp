// GameScene: the on-screen controls, the status display's buttons, and the actors' reports.

#include <algorithm>

#include "actors/GiftEffectNode.h"
#include "actors/GiftHandler.h"
#include "actors/Role.h"
#include "actors/RoleDataManager.h"
#include "actors/ShootCountsUtils.h"
#include "actors/WeaponManager.h"
#include "core/GameHelper.h"
#include "core/HelperFunction.h"
#include "core/Toast.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "level/GamePattenUtils.h"
#include "level/GameScene.h"
#include "level/GameStatusUILayer.h"
#include "level/ScreenTouchHelper.h"
#include "shop/BuyGoldDialog.h"
#include "shop/GiftAndBuyResultHelper.h"
#include "shop/PopWindowHelper.h"

using namespace engine;

namespace {

// Turns button presses into the hunter's actions and keeps gold, blood and bullets on the status
// display in step with the game's own figures. Walking input only sets f_roleSpeed and the facing;
// role_move_schedule does the moving. Presses pass isCanHandleRoleControl first, and
// b_isColdSteelUsing keeps walking, firing and weapon changes out of a swing until
// cold_steel_weapon_used_done clears it. Shots are counted down in i_currentBulletNum, and
// reaching zero stops the gun and raises the bullet offer.
constexpr int kGiftZOrder = 10;
constexpr float kGiftRiseSeconds = 3.0f;

// By GIFT_TYPE.
constexpr void (*kGiftRecords[])(int) = {
    HELPER_FUNCITON_4_GAME::getShouqiangBulletRewardFromDoorRecord,
    HELPER_FUNCITON_4_GAME::getPenziBulletRewardFromDoorRecord,
    HELPER_FUNCITON_4_GAME::getChongfengqiangBulletRewardFromDoorRecord,
    HELPER_FUNCITON_4_GAME::getJiguanqiangBulletRewardFromDoorRecord,
    HELPER_FUNCITON_4_GAME::getGoldRewardFromDoorRecord,
};

}  // namespace

bool GameScene::isCanHandleRoleControl() const {
    return b_isCanControlRole && !b_isGameCompleted && !m_pRole->getIsDead();
}

// Answers only while a press could act. Any sibling of this scene counts as covering it, whatever
// its size or visibility, except a Toast.
std::optional<Vec2> GameScene::getLiveControlPoint(ControlLayer::Control control) const {
    const auto covers = [this](const Handle<Node>& sibling) {
        return sibling.get() != this && !dynamic_cast<const Toast*>(sibling.get());
    };
    if (!isActive() || !isCanHandleRoleControl() ||
        std::ranges::any_of(parent()->children(), covers)) {
        return std::nullopt;
    }
    return m_pControlLayer->getControlBox(control).centre();
}

// A finger that lifts while play is paused is never seen, so nothing may stay held.
void GameScene::releaseAllControlEvents() {
    m_pControlLayer->release_all();
    m_pScreenTouchHelper->cancel_product_press();
}

// --- Walking.

void GameScene::arrow_down(FACE_DIRECTION direction) {
    // Being indoors is not refused here: handle_role_move_logic holds him still, and the speed
    // stays set for when he comes out.
    if (!isCanHandleRoleControl() || b_isColdSteelUsing) return;
    control_role_move_direction_4_btn_pressed(direction);
    m_pRole->role_run_logic();
}

// A release is ignored as well once control is lost. After the finish this keeps a late release
// from zeroing the speed that walks him off.
void GameScene::arrow_up() {
    if (!isCanHandleRoleControl()) return;
    f_roleSpeed = 0;
    m_pRole->role_stop_run_logic();
}

void GameScene::control_role_move_direction_4_btn_pressed(FACE_DIRECTION direction) {
    if (!m_pRole->getIsRoleEnterCompleteZone()) handle_role_speed_and_camera_fix_logic(direction);
}

void GameScene::handle_role_speed_and_camera_fix_logic(FACE_DIRECTION direction) {
    f_roleSpeed = kWalkSpeed * sign_of(direction);
    changeCurrentRoleFaceDirection(direction);
    // The previous facing is overwritten only after this comparison, so a second press of the same
    // arrow asks for no camera fix.
    if (getCurrentRoleFaceDirection() != getPrevRoleFaceDirection()) do_fix_camera_if_needed();
    changePrevRoleFaceDirection(direction);
}

FACE_DIRECTION GameScene::getCurrentRoleFaceDirection() const {
    return m_pRole->getRoleFaceDirection();
}

void GameScene::changeCurrentRoleFaceDirection(FACE_DIRECTION direction) {
    m_pRole->setRoleFaceDirection(direction);
}

FACE_DIRECTION GameScene::getPrevRoleFaceDirection() const {
    return m_pRole->getRolePrevFaceDirection();
}

void GameScene::changePrevRoleFaceDirection(FACE_DIRECTION direction) {
    m_pRole->setRolePrevFaceDirection(direction);
}

// --- Firing and swinging.

void GameScene::gun_btn_down() {
    if (!isCanHandleRoleControl() || b_isColdSteelUsing || m_pRole->isIndoors()) return;
    // An empty gun ends in the offer, and neither the role nor m_pShootCountsUtils hears of the
    // press. Unlimited shooting skips the test, so the gun fires even at 0.
    if (i_currentBulletNum < 1 && !b_isUnlimitedShooting) {
        play_effect(no_bullet_effect);
        show_no_bullet_dialog();
        return;
    }
    logDebug("枪支按下");
    m_pRole->shoot_gun_logic();
    m_pShootCountsUtils->click_shoot_button(getGunInHand());
}

// Unlike the press, the release is accepted indoors, so firing begun outside can still be stopped.
void GameScene::gun_btn_up() {
    if (!isCanHandleRoleControl() || b_isColdSteelUsing) return;
    logDebug("枪支抬起");
    m_pRole->stop_shoot_gun_logic();
}

// The bullets come from the gun in hand, whichever the report names.
void GameScene::change_bullets_num(WEAPON_TYPE, int spent) {
    if (b_isUnlimitedShooting) return;
    // Clamped at zero: with 2 left and 5 spent the count is 0, not -3.
    i_currentBulletNum = std::max(i_currentBulletNum - spent, 0);
    m_pGameStatusUILayer->setCurrnetBulletNum(i_currentBulletNum);
    logDebug("i_currentBulletNum:%i", i_currentBulletNum);
    if (i_currentBulletNum > 0) return;

    logDebug("当前枪没有子弹了,需要切换枪支");
    play_effect(no_bullet_effect);
    m_pRole->stop_shoot_gun_logic();
    show_no_bullet_dialog();
}

void GameScene::cool_steel_btn_down() {
    if (!isCanHandleRoleControl() || m_pRole->isIndoors() || m_pRole->getRoleIsShootGuns()) return;
    if (b_isColdSteelUsing) {
        logDebug("正在使用冷兵器,不能再使用");
        return;
    }
    // Set before the swing starts, so a completion reported during the call below would not be
    // overwritten.
    b_isColdSteelUsing = true;
    logDebug("冷兵器按下");
    play_effect(coldsteel_swap_effect);
    m_pRole->shoot_cold_steel_logic();
}

// Until this report comes, a further swing is refused along with walking, firing and changing
// weapons.
void GameScene::cold_steel_weapon_used_done() {
    logDebug("冷兵器使用完成了!!!");
    b_isColdSteelUsing = false;
}

// --- The status display's buttons.

void GameScene::plus_button_click_event() {
    if (!isCanHandleRoleControl()) return;
    play_effect(btn_click_effect);
    show_buy_bullet_event();
}

void GameScene::gold_bg_click_event() {
    if (!isCanHandleRoleControl()) return;
    play_effect(btn_click_effect);
    BuyGoldDialog* dialog = parent()->add(BuyGoldDialog::create());
    // Without a dialog there would be no close callback to resume play, so it must not be paused.
    if (!dialog) return;
    dialog->setpaySuccessCallBack(getPurchaseCallback());
    dialog->setCloseCallBack(getCloseCallback());
    pause_game_logic();
}

// Each gun keeps its own unlimited seconds.
void GameScene::change_weapon_click_event() {
    if (!isCanHandleRoleControl() || b_isColdSteelUsing) return;
    end_countdown();
    change_weapon_event_logic();
    start_countdown();
}

// --- Reports.

void GameScene::set_gold_num(int gold) {
    if (m_pGamePattenUtils->isSpecialLevel(SPECIAL_GOLD)) gold *= 2;
    m_pRoleDataManager->setUserGold(gold);
    i_goldNum = m_pRoleDataManager->getUserGold();  // which has been kept in range
    m_pGameStatusUILayer->setGoldNum(i_goldNum);
}

void GameScene::set_user_blood_num(int blood) {
    // Shown as a percentage. Multiplying first matters in whole numbers: 30 of 120 gives 3000 /
    // 120 = 25, where 30 / 120 would already be 0. i_maxBloodNum must not be zero.
    m_pGameStatusUILayer->setBloodNum(blood * 100 / i_maxBloodNum);
    m_pRoleDataManager->setUserBlood(blood);
}

// The gun's offer stays off until grant_bullets or the weekly gift turns it on again.
void GameScene::game_buy_bullet_dlg_user_denied(WEAPON_TYPE gun) {
    m_pPopWindowHelper->change_can_show_dlg_by_weapon_type(gun, false);
}

void GameScene::addGift(Vec2 position) {
    GIFT_TYPE type = GIFT_GOLD;
    int amount = 0;
    m_pGiftHandler->getGiftTypeAndNum(v_gameWeaponIndexVs, type, amount);
    m_pGameTiledMap->addAt(GiftEffectNode::createNode(type, amount), position, kGiftZOrder)
        ->run(sequence(moveTo(kGiftRiseSeconds, {position.x, height()}), removeSelf()));
    // Credited at once, while the picture is still rising, so leaving the level within those three
    // seconds costs nothing.
    handle_gift_logic(amount, type);
}

void GameScene::handle_gift_logic(int amount, GIFT_TYPE type) {
    const Settings::Change gift(settings());
    // The type indexes the table unchecked, so a new GIFT_TYPE needs an entry at its own position.
    kGiftRecords[type](amount);
    if (type == GIFT_GOLD) return set_gold_num(amount);

    // The count in hand is saved first, so the gift is added to what is really left and the reload
    // does not bring back bullets already fired.
    saveSingleWeaponBullets();
    WeaponManager::getInstance()->add_weapon_bullets(
        m_pGiftAndBuyResultHelper->getGiftWeaponType(type), amount);
    reload_gun_in_hand();
}
