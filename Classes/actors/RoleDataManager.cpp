#include "actors/RoleDataManager.h"

#include <algorithm>

#include "actors/WeaponManager.h"
#include "core/StoredKeys.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

void store(const char* key, int value) {
    settings().setInt(key, value);
    settings().flush();
}

void return_to_first_level() {
    settings().setInt(StoredKey::kLevel, 1);
    settings().setBool(StoredKey::kSpecialLevelNext, false);
    settings().setInt(StoredKey::kLives, 0);
    settings().setInt(StoredKey::kLastGun, -1);
    settings().setInt(StoredKey::kBlood, kFullBlood);
    settings().setBool(StoredKey::kDying, false);
}

}  // namespace

void RoleDataManager::initRoleGameData() {
    return_to_first_level();
    store(StoredKey::kGold, 0);
    WeaponManager::getInstance()->init_all_weapons_when_first_enter_app();
}

void RoleDataManager::clearAllGameDataCacheWhenHasNoLife() {
    settings().setInt(StoredKey::kGold, getUserGold() / 2);
    settings().setBool(StoredKey::kPlayedGame, false);
    return_to_first_level();
    WeaponManager::getInstance()->reset_all_haves_weapon_bullet_nums();
}

void RoleDataManager::clearAllGameDataCacheWhenRestartGame() {
    return_to_first_level();
    settings().flush();
}

// A task row or a damaged save may hold any number; the sum stays within the limit, and never owes.
void RoleDataManager::setUserGold(int amount) {
    const long long sum = static_cast<long long>(getUserGold()) + amount;
    store(StoredKey::kGold, static_cast<int>(std::clamp<long long>(sum, 0, kMostGold)));
}
int RoleDataManager::getUserGold() const { return settings().getInt(StoredKey::kGold); }

// The note goes with the killing bite's blood, so that a game left before the death is settled
// cannot bring him back as though he had not died.
void RoleDataManager::setUserBlood(int blood) {
    const Settings::Change bite(settings());
    settings().setInt(StoredKey::kBlood, blood);
    settings().setBool(StoredKey::kDying, blood < 1);
}
int RoleDataManager::getUserBlood() const { return settings().getInt(StoredKey::kBlood); }

bool RoleDataManager::isDying() const { return settings().getBool(StoredKey::kDying); }

// While the offer that follows the last life is open, -1 is stored: that is no life to spend.
bool RoleDataManager::settleDeath() {
    const Settings::Change death(settings());
    if (getUserNowLife() < 1) {
        clearAllGameDataCacheWhenHasNoLife();
        return true;
    }
    addUserLife(-1);
    setUserBlood(kFullBlood);
    return false;
}

void RoleDataManager::addUserLife(int lives) { store(StoredKey::kLives, getUserNowLife() + lives); }
int RoleDataManager::getUserNowLife() const { return settings().getInt(StoredKey::kLives); }

void RoleDataManager::saveAllBulletNumsAndType(WEAPON_TYPE gun, int bullets) {
    WeaponManager::getInstance()->save_bullets_num_by_type(gun, bullets);
    store(StoredKey::kLastGun, gun);
}
