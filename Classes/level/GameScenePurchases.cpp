// GameScene: the offers that interrupt play, and what a purchase grants.

#include <algorithm>

#include "actors/RoleDataManager.h"
#include "actors/WeaponManager.h"
#include "core/CacheKeys.h"
#include "core/GameHelper.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "level/GameScene.h"
#include "level/GameStatusUILayer.h"
#include "shop/GiftAndBuyResultHelper.h"
#include "shop/PopWindowHelper.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {
// Levels and shops both count as entries.
constexpr int kEntriesWithBulletOffer = 4;
}  // namespace

// Given to the dialogs that sell something. The outcome returns to buy_items_event_callback, which
// lifts the dialog's pause, saves the gun in hand and passes the point on to be granted. The
// callback holds a plain pointer to the scene, so it must not be called after the scene is gone.
PaySuccessCallback GameScene::getPurchaseCallback() {
    return std::bind_front(&GameScene::buy_items_event_callback, this);
}

std::function<void()> GameScene::getCloseCallback() {
    return [this] { close_dlg_event_callback(); };
}

// --- Offers.

void GameScene::pop_weekly_by_when_entry_scene_complete() {
    // An entry count of 4 still gets the offer; 5 does not.
    if (settings().getInt(StoredKey::kSceneEntries) > kEntriesWithBulletOffer) return;
    run(sequence(delay(0.3f), call([this] { show_buy_bullet_event(); })));
}

void GameScene::show_no_bullet_dialog() {
    // A damaged save may own no gun, and then there is nothing to offer bullets for.
    if (!verify(i_currentBulletIndex < std::ssize(v_gameWeaponIndexVs),
                "不可能没有武器,查看问题")) {
        return;
    }
    pause_game_logic();
    // While this is set, pause_game_event does not open the pause panel over the dialog.
    // close_dlg_event_callback clears it.
    LocalVaribles::getInstance()->setBool(CacheKey::kPopWindowShown, true);
    m_pPopWindowHelper->show_pop_window_4_current_weapon_has_no_bullet(
        getPurchaseCallback(), getCloseCallback(), v_gameWeaponIndexVs, i_currentBulletIndex);
}

void GameScene::show_buy_bullet_event() {
    // Written back before the dialog goes up, so the stored bullets agree with what has been
    // fired.
    saveSingleWeaponBullets();
    pause_game_logic();
    LocalVaribles::getInstance()->setBool(CacheKey::kPopWindowShown, true);
    m_pPopWindowHelper->show_pop_window_4_add_btn(getPurchaseCallback(), getCloseCallback(),
                                                  v_gameWeaponIndexVs);
}

void GameScene::shoot_times_count_callback(const WEAPON_TYPE& gun) {
    pause_game_logic();
    m_pPopWindowHelper->show_pop_window_4_single_bullet(getPurchaseCallback(), getCloseCallback(),
                                                        gun);
}

void GameScene::close_dlg_event_callback() {
    logDebug("关闭dlg======");
    LocalVaribles::getInstance()->setBool(CacheKey::kPopWindowShown, false);
    // Closing a dialog need not resume play: the pause panel, a lost last life or another open
    // dialog keeps it paused.
    resuem_game_logic();
}

// --- Grants.

void GameScene::buy_items_event_callback(POINTID point, bool isSuccess) {
    logDebug("PointId :%i", point);
    logDebug("buy_items_event_callback====购买%s", isSuccess ? "成功" : "失败");
    // A failed purchase leaves the dialog's pause as it is, until the close callback ends it.
    if (!isSuccess) return;
    close_dlg_event_callback();
    // Must precede the grants: they add to the stored bullets, which would otherwise still include
    // shots already fired from the gun in hand.
    saveSingleWeaponBullets();
    // A price in gold marks a bullet purchase; everything else is granted by its point.
    if (offer_of(point).goldPrice > 0) {
        buy_items_event_4_bullet(point);
    } else {
        buy_items_event_4_other_buy_point(point);
    }
}

void GameScene::buy_items_event_4_bullet(POINTID point) {
    WEAPON_TYPE gun = WEAPON_COLD_STEEL;
    int bullets = 0;
    m_pGiftAndBuyResultHelper->set_change_weaponType_and_add_BulletNum(point, gun, bullets);
    updateGoldForBuyBulletComplete(point);
    grant_bullets(gun, bullets);
    TaskManager::getInstance()->setBuyBullet(gun);

    JNITools* java = GameHelper::getInstance()->getJniTools();
    java->buyOKRecord();
    java->buyShopProductRecord(point % 100, offer_of(point).goldPrice);
}

// Not through set_gold_num, which would double the price in a gold level.
void GameScene::updateGoldForBuyBulletComplete(POINTID point) {
    const int price = offer_of(point).goldPrice;
    // The price goes in as a negative change: 600 gold and a price of 200 leave 400.
    m_pRoleDataManager->setUserGold(-price);
    i_goldNum = m_pRoleDataManager->getUserGold();
    m_pGameStatusUILayer->setGoldNum(i_goldNum);
    logDebug(" gold = %d ", m_pRoleDataManager->getUserGold());
}

void GameScene::buy_items_event_4_other_buy_point(POINTID point) {
    const Offer offer = offer_of(point);
    switch (point) {
        case POINT_GOLD_1000:
        case POINT_GOLD_5000:
        case POINT_GOLD_GIFT:
        case POINT_SMALL_GOLD_GIFT:
            return grant_gold(m_pGiftAndBuyResultHelper->getAddGoldNumByPointId(point));
        case POINT_WEEKS_GIFT:
            for (const WEAPON_TYPE gun : kAllGuns) {
                m_pPopWindowHelper->change_can_show_dlg_by_weapon_type(gun, true);
            }
            grant_bullets_for_all_guns(offer.bullets);
            return grant_gold(offer.gold);
        case POINT_SMALL_GIFT: return grant_small_gift();
        // The life is added before he is revived. Running out left -1 stored, so an offer of 3
        // leaves 2. Closing the dialog did not resume play, as b_isOutOfLives was still set;
        // role_reborn_logic clears it and resumes.
        case POINT_RESURRECTION_GIFT: add_role_life(offer.lives); return role_reborn_logic(true);
        default: break;
    }

    WEAPON_TYPE gun = WEAPON_COLD_STEEL;
    int bullets = 0;
    m_pGiftAndBuyResultHelper->set_change_weaponType_and_add_BulletNum_byLibao(point, gun, bullets);
    // The gun starts as WEAPON_COLD_STEEL, so a point for which the helper sets no gun grants
    // nothing.
    if (!is_gun(gun)) return;
    grant_bullets(gun, bullets);
    start_unlimite_shoot(static_cast<float>(offer.unlimitedSeconds));
}

void GameScene::grant_gold(int gold) {
    // Tasks are told the plain amount; any doubling for a gold level happens later, in
    // set_gold_num.
    TaskManager::getInstance()->setGold(gold);
    if (b_isLevel) TaskManager::getInstance()->setNowLevelGetGold(gold);
    set_gold_num(gold);
}

// Turns the gun's offer back on, undoing an earlier refusal. It does not report to TaskManager, so
// a caller whose purchase counts as a task must, as buy_items_event_4_bullet does.
void GameScene::grant_bullets(WEAPON_TYPE gun, int bullets) {
    WeaponManager::getInstance()->add_bought_bullets(gun, bullets);
    m_pPopWindowHelper->change_can_show_dlg_by_weapon_type(gun, true);
    upgrade_all_weapon(gun, true);
}

void GameScene::grant_bullets_for_all_guns(int bullets) {
    WeaponManager::getInstance()->add_all_weapons_bought_bullets(bullets);
    for (const WEAPON_TYPE gun : kAllGuns) TaskManager::getInstance()->setBuyBullet(gun);
    // i_currentBulletNum is a separate count, so the gun in hand needs reloading to show the
    // bullets just stored.
    reload_gun_in_hand();
}

void GameScene::grant_small_gift() {
    constexpr Offer kGift = offer_of(POINT_SMALL_GIFT);
    const int platform = settings().getInt(StoredKey::kSdkPlatform);
    // Platforms 0 and 3 receive lives, 1 and 2 bullets for all guns; another value receives
    // neither, though the gift is still marked as used. With -1 stored and a gift of one life, 1 -
    // (-1) = 2 is added, leaving 1.
    if (platform == 0 || platform == 3) {
        // The -1 of an abandoned resurrection offer must not swallow the life.
        add_role_life(kGift.lives - std::min(m_pRoleDataManager->getUserNowLife(), 0));
    } else if (platform == 1 || platform == 2) {
        grant_bullets_for_all_guns(kGift.bullets);
    }
    settings().setBool(StoredKey::kShowSmallGift, false);
    settings().flush();
    if (m_pSmallGiftItem) m_pSmallGiftItem->setVisible(false);
}
