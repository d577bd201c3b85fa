/*
 * Builds names such as runWithPenzi; kGunNames must keep the order of WEAPON_TYPE.
 */
#include "actors/RoleAnimationTools.h"

std::string RoleAnimationTools::with(const char* state, WEAPON_TYPE gun) {
    constexpr const char* kGunNames[] = {"Shouqiang", "Penzi", "Chongfengqiang", "Jiguanqiang"};
    return is_gun(gun) ? std::string(state) + "With" + kGunNames[gun] : "";
}
