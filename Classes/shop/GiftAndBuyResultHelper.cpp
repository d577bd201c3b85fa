/*
 * Looks a pay point up with offer_of() and tells the kinds of offer apart by the fields that are
 * filled in. A gold price marks bullets bought with gold, a gun without a price marks a pack. A
 * point that the table lacks gives an empty offer, which leaves the outputs alone and counts as 0
 * gold.
 */
#include "shop/GiftAndBuyResultHelper.h"

#include "engine/base/Log.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {
// Indexed by the WEAPON_TYPE value, so the order must follow that enum.
constexpr std::array kGunNames{"手枪", "喷子", "冲锋枪", "机关枪"};
}

WEAPON_TYPE GiftAndBuyResultHelper::getGiftWeaponType(const GIFT_TYPE& gift) const {
    // The cast needs each gun to have the same number in GIFT_TYPE and WEAPON_TYPE.
    return verify(is_gun(gift), "类型错误来了") ? static_cast<WEAPON_TYPE>(gift)
                                                : WEAPON_COLD_STEEL;
}

void GiftAndBuyResultHelper::set_change_weaponType_and_add_BulletNum(const POINTID& point,
                                                                     WEAPON_TYPE& gun,
                                                                     int& bullets) const {
    const Offer offer = offer_of(point);
    if (offer.goldPrice == 0) return;
    gun = offer.gun;
    bullets = offer.bullets;
}

void GiftAndBuyResultHelper::set_change_weaponType_and_add_BulletNum_byLibao(const POINTID& point,
                                                                             WEAPON_TYPE& gun,
                                                                             int& bullets) const {
    const Offer offer = offer_of(point);
    if (!is_gun(offer.gun) || offer.goldPrice > 0) return;
    gun = offer.gun;
    bullets = offer.bullets;
    logDebug("%s子弹 礼包 + %d", kGunNames[gun], bullets);
    TaskManager::getInstance()->setBuyBullet(gun);
}

int GiftAndBuyResultHelper::getAddGoldNumByPointId(const POINTID& point) const {
    const Offer offer = offer_of(point);
    // POINT_GOLD_GIFT gives 11000, but POINT_WEEKS_GIFT gives 0 despite its 1500 gold, because it
    // also brings 200 bullets.
    return offer.bullets == 0 ? offer.gold : 0;
}
