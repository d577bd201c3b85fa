// The names of the hunter's animations. What is no gun gives an empty name.
#pragma once

#include <string>

#include "actors/Weapons.h"

class RoleAnimationTools {
public:
    std::string getRoleRunWeaponAnimName(WEAPON_TYPE gun) const { return with("run", gun); }
    std::string getRoleStandWeaponAnimName(WEAPON_TYPE gun) const { return with("stand", gun); }
    std::string getHurtAnimName(WEAPON_TYPE gun) const { return with("damaged", gun); }
    std::string getRoleStandShootAninName(WEAPON_TYPE gun) const {
        return with("standAttack", gun);
    }
    std::string getRoleRuneShootAninName(WEAPON_TYPE gun) const { return with("runAttack", gun); }
    std::string getDeadAnimName() const { return "roleDead"; }
    // Over an animation that shows no weapon, it shows the gun in his hand.
    std::string getHeldGunAnimName(WEAPON_TYPE gun) const { return with("hold", gun); }
    std::string getColdSteedAniName(bool hasHook) const {
        return hasHook ? "attackWithGouzi" : "attackWithMubang";
    }

    std::string getRoleAnimNameByWeaponTypeAndRunningState(WEAPON_TYPE gun, bool isRunning) const {
        return isRunning ? getRoleRunWeaponAnimName(gun) : getRoleStandWeaponAnimName(gun);
    }
    std::string getShootAnimName(WEAPON_TYPE gun, bool isRunning) const {
        return isRunning ? getRoleRuneShootAninName(gun) : getRoleStandShootAninName(gun);
    }

private:
    static std::string with(const char* state, WEAPON_TYPE gun);
};
