/*
 * Keeps the state of the guns and the melee weapon directly in the settings store, with no copy in
 * memory, and computes damage and limits from the constant rules. The first launch fills the keys.
 * After that add_weapon gives a gun its start values or raises its level, and the methods that add
 * bullets end in save_bullets_num_by_type. That one flushes at once, while a raised gun level
 * waits for a later flush.
 */
#include "actors/WeaponManager.h"

#include <algorithm>

#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "tasks/TaskManager.h"

using namespace engine;

// Overwrites what is stored, so a second run would take away bought guns and levels. The pistol
// alone starts owned, with 200 bullets; the others get level 1 and no bullets.
void WeaponManager::init_all_weapons_when_first_enter_app() {
    for (const WEAPON_TYPE gun : kAllGuns) {
        const bool isOwned = gun == WEAPON_SHOUQIANG;
        settings().setBool(keys_of(gun).owned, isOwned);
        settings().setInt(keys_of(gun).bullets, isOwned ? getWeaponDefaultStartBulletNum(gun) : 0);
        settings().setInt(keys_of(gun).level, 1);
    }
    settings().setInt(StoredKey::kColdSteelLevel, 1);
    settings().setBool(StoredKey::kHookOwned, true);
    settings().flush();
}

bool WeaponManager::isHaveThisWeapon(WEAPON_TYPE gun) const {
    return settings().getBool(keys_of(gun).owned);
}

void WeaponManager::loadRoleAllWeapon(std::vector<WEAPON_TYPE>& guns) const {
    for (const WEAPON_TYPE gun : kAllGuns) {
        if (isHaveThisWeapon(gun)) guns.push_back(gun);
    }
}

void WeaponManager::load_weapons_and_bulletsNum_and_bulletIndex_from_begin(
    std::vector<WEAPON_TYPE>& guns, int& index, int& bullets) const {
    guns.clear();
    loadRoleAllWeapon(guns);
    const int lastGun = settings().getInt(StoredKey::kLastGun);
    // `index` is a place in `guns`, not a WEAPON_TYPE. With an empty pistol, a machine gun holding
    // 150 and a last gun of -1, the list has two entries, `index` becomes 1 and `bullets` 150. A
    // remembered gun is taken even when it is empty.
    const auto chosen = std::ranges::find_if(guns, [&](WEAPON_TYPE gun) {
        return lastGun == -1 ? getBulletNumByType(gun) != 0 : gun == lastGun;
    });
    if (chosen != guns.end()) index = static_cast<int>(chosen - guns.begin());
    bullets = getBulletNumByType(chosen != guns.end() ? *chosen : WEAPON_SHOUQIANG);
}

void WeaponManager::add_weapon(WEAPON_TYPE gun) {
    if (isHaveThisWeapon(gun)) {
        add_weapon_level(gun);
    } else if (is_gun(gun)) {
        init_new_weapon_to_cache(gun);
    }
}

void WeaponManager::init_new_weapon_to_cache(WEAPON_TYPE gun) {
    settings().setBool(keys_of(gun).owned, true);
    settings().setInt(keys_of(gun).level, 1);
    // Comes after the flag and the level, so that its flush stores all three.
    save_bullets_num_by_type(gun, getWeaponDefaultStartBulletNum(gun));
    TaskManager::getInstance()->completeTask();
}

// Not flushed: the buyer stores the level together with its price.
void WeaponManager::add_weapon_level(WEAPON_TYPE gun) {
    if (!isCanLevelUP(gun)) return;
    TaskManager::getInstance()->setWeaopnLevelUp(gun);
    settings().setInt(keys_of(gun).level, getLevel(gun) + 1);
}

int WeaponManager::getBulletNumByType(WEAPON_TYPE gun) const {
    const int bullets = settings().getInt(keys_of(gun).bullets);
    logDebug("getBulletNumByType:%i", bullets);
    return bullets;
}

void WeaponManager::save_bullets_num_by_type(WEAPON_TYPE gun, int bullets) {
    if (!is_gun(gun)) return;
    settings().setInt(keys_of(gun).bullets, bullets);
    settings().flush();
}

void WeaponManager::add_weapon_bullets(WEAPON_TYPE gun, int bullets) {
    // With 950 stored, adding 200 gives 49 and ends at 999. With 1200 stored the room is 0, not
    // -201, so nothing is lost. With 80 stored, adding -500 takes 80 and ends at 0.
    const int stored = getBulletNumByType(gun);
    // A damaged task row may hold a negative amount: it empties the gun at most.
    const int added = std::max(std::min(bullets, std::max(kMaxBullets - stored, 0)), -stored);
    save_bullets_num_by_type(gun, stored + added);
}

void WeaponManager::add_all_weapons_bullets(int bullets) {
    for (const WEAPON_TYPE gun : kAllGuns) add_weapon_bullets(gun, bullets);
}

void WeaponManager::add_bought_bullets(WEAPON_TYPE gun, int bullets) {
    // No cap here: 990 and 200 make 1190, which later free bullets leave as it is.
    save_bullets_num_by_type(gun, getBulletNumByType(gun) + bullets);
}

void WeaponManager::add_all_weapons_bought_bullets(int bullets) {
    for (const WEAPON_TYPE gun : kAllGuns) add_bought_bullets(gun, bullets);
}

void WeaponManager::reset_all_haves_weapon_bullet_nums() {
    for (const WEAPON_TYPE gun : kAllGuns) {
        // Owned guns go to their start number from either side: a pistol with 950 bullets drops to
        // 200.
        if (isHaveThisWeapon(gun)) {
            settings().setInt(keys_of(gun).bullets, getWeaponDefaultStartBulletNum(gun));
        }
    }
    settings().flush();
}

std::string WeaponManager::getWeaponLevelTagName(WEAPON_TYPE gun) const {
    logDebug(" 武器名 %s", keys_of(gun).level);
    return keys_of(gun).level;
}

int WeaponManager::getLevel(WEAPON_TYPE gun) const {
    return settings().getInt(getWeaponLevelTagName(gun));
}

bool WeaponManager::isCanLevelUP(WEAPON_TYPE gun) const {
    return !is_gun(gun) || getLevel(gun) < rules_of(gun).levelCap;
}

int WeaponManager::getDamageValueByType(WEAPON_TYPE gun) const {
    // Level 1 is the base damage, hence the - 1: a pistol at its cap of 30 does 50 + 29 * 10 =
    // 340.
    return rules_of(gun).baseDamage + (getLevel(gun) - 1) * rules_of(gun).damagePerLevel;
}

bool WeaponManager::isCanLevelUpForSteel() const {
    return settings().getInt(StoredKey::kColdSteelLevel) < kColdSteelRules.levelCap;
}

int WeaponManager::getColdSteelDamageValue() const {
    const int level = settings().getInt(StoredKey::kColdSteelLevel);
    return kColdSteelRules.baseDamage + (level - 1) * kColdSteelRules.damagePerLevel;
}

// Does not check the cap itself. The hook becomes owned along with the level, and one flush stores
// both.
void WeaponManager::add_cold_steel_level() {
    settings().setBool(StoredKey::kHookOwned, true);
    settings().setInt(StoredKey::kColdSteelLevel,
                      settings().getInt(StoredKey::kColdSteelLevel) + 1);
    settings().flush();
}
