// Which weapons the player owns, their bullets and their levels. Everything lives in the settings
// store, so a change made in one scene is seen at once by every other.
#pragma once

#include <string>
#include <vector>

#include "actors/Weapons.h"
#include "core/Singleton.h"

class WeaponManager : public Singleton<WeaponManager> {
public:
    static void free() { destroyInstance(); }

    void init_all_weapons_when_first_enter_app();

    bool isHaveThisWeapon(WEAPON_TYPE gun) const;
    // Appends the owned guns, in their fixed order.
    void loadRoleAllWeapon(std::vector<WEAPON_TYPE>& guns) const;
    // Lists the owned guns and picks the one to start with: the one used last or, after a reset,
    // the first that is loaded. Failing that it is the pistol, and `index` is left as it is.
    void load_weapons_and_bulletsNum_and_bulletIndex_from_begin(std::vector<WEAPON_TYPE>& guns,
                                                                int& index, int& bullets) const;
    // Gives the gun, or raises its level if it is owned.
    void add_weapon(WEAPON_TYPE gun);

    int getBulletNumByType(WEAPON_TYPE gun) const;
    void save_bullets_num_by_type(WEAPON_TYPE gun, int bullets);
    // Free bullets: up to the cap, never below none; a gun past the cap keeps what it has.
    void add_weapon_bullets(WEAPON_TYPE gun, int bullets);
    // The same for each of the four, owned or not.
    void add_all_weapons_bullets(int bullets);
    // Paid for: all of them, past the cap.
    void add_bought_bullets(WEAPON_TYPE gun, int bullets);
    void add_all_weapons_bought_bullets(int bullets);
    void reset_all_haves_weapon_bullet_nums();

    bool isCanLevelUP(WEAPON_TYPE gun) const;
    int getDamageValueByType(WEAPON_TYPE gun) const;

    bool isCanLevelUpForSteel() const;
    int getColdSteelDamageValue() const;
    // The caller asks isCanLevelUpForSteel first.
    void add_cold_steel_level();

    std::string getWeaponExistTagName(WEAPON_TYPE gun) const { return keys_of(gun).owned; }
    std::string getWeaponBulletTagName(WEAPON_TYPE gun) const { return keys_of(gun).bullets; }
    std::string getWeaponLevelTagName(WEAPON_TYPE gun) const;
    int getWeaponDefaultStartBulletNum(WEAPON_TYPE gun) const { return rules_of(gun).startBullets; }
    // The gun's frame on the status display.
    std::string get_weapon_name_with_param(WEAPON_TYPE gun) const {
        return rules_of(gun).statusFrame;
    }

private:
    void init_new_weapon_to_cache(WEAPON_TYPE gun);
    void add_weapon_level(WEAPON_TYPE gun);
    int getLevel(WEAPON_TYPE gun) const;
};
