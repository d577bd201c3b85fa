/*
 * Moves each gun's unlimited seconds between the settings store and LocalVaribles. The per-gun
 * methods touch only LocalVaribles, so loading has to come before a scene reads them and saving
 * before it ends.
 */
#include "actors/CountTimeUtils.h"

#include "core/LocalVaribles.h"
#include "engine/storage/Settings.h"

using namespace engine;

void CountTimeUtils::loadCountDownData() {
    for (const GunKeys& keys : kGunKeys) {
        const char* key = keys.unlimitedSeconds;
        LocalVaribles::getInstance()->setInt(key, settings().getInt(key));
    }
}

void CountTimeUtils::saveCountDownData(bool clear) {
    for (const GunKeys& keys : kGunKeys) {
        const char* key = keys.unlimitedSeconds;
        // Clearing writes 0 to the store alone; LocalVaribles keeps its values.
        settings().setInt(key, clear ? 0 : LocalVaribles::getInstance()->getInt(key));
    }
    settings().flush();
}

float CountTimeUtils::getUnlimite(WEAPON_TYPE gun) const {
    // Only guns have keys.
    if (!is_gun(gun)) return 0;
    return LocalVaribles::getInstance()->getValue(keys_of(gun).unlimitedSeconds).asFloat();
}

void CountTimeUtils::saveUnlimite(WEAPON_TYPE gun, float seconds) {
    if (!is_gun(gun)) return;
    LocalVaribles::getInstance()->setValue(keys_of(gun).unlimitedSeconds, seconds);
}
