/*
 * Presses are counted in LocalVaribles, so load must run before the first of them and save after
 * the last, or the settings store keeps the older count.
 */
#include "actors/ShootCountsUtils.h"

#include "core/LocalVaribles.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {
constexpr int kPressesPerOffer = 300;
}

void ShootCountsUtils::load() {
    for (const GunKeys& keys : kGunKeys) {
        LocalVaribles::getInstance()->setInt(keys.presses, settings().getInt(keys.presses));
    }
}

void ShootCountsUtils::save() {
    for (const GunKeys& keys : kGunKeys) {
        settings().setInt(keys.presses, LocalVaribles::getInstance()->getInt(keys.presses));
    }
    settings().flush();
}

void ShootCountsUtils::click_shoot_button(WEAPON_TYPE gun) {
    if (!is_gun(gun)) return;
    LocalVaribles* cache = LocalVaribles::getInstance();
    const int presses = cache->getInt(keys_of(gun).presses);
    // The count stays within 0 to 299: the 299th press stores 299, and the 300th finds it there
    // and starts over.
    if (presses < kPressesPerOffer - 1) {
        if (gun == WEAPON_CHONGFENGQIANG) logDebug("%d", presses);
        cache->setInt(keys_of(gun).presses, presses + 1);
    } else {
        // Cleared before the callback, so code run from it already finds the new count.
        cache->setInt(keys_of(gun).presses, 0);
        m_callback(gun);
    }
}
