// The four guns and the melee weapon: their rules, and the keys under which their state is stored.
#pragma once

#include <array>

enum WEAPON_TYPE : int {
    WEAPON_COLD_STEEL = -1,  // no gun: the hook or the club
    WEAPON_SHOUQIANG,        // pistol
    WEAPON_PENZI,            // shotgun
    WEAPON_CHONGFENGQIANG,   // submachine gun
    WEAPON_JIGUANQIANG,      // machine gun
};

inline constexpr std::array kAllGuns{WEAPON_SHOUQIANG, WEAPON_PENZI, WEAPON_CHONGFENGQIANG,
                                     WEAPON_JIGUANQIANG};

constexpr bool is_gun(int weapon) {
    return weapon >= WEAPON_SHOUQIANG && weapon <= WEAPON_JIGUANQIANG;
}

// Adding bullets stops here.
inline constexpr int kMaxBullets = 999;

struct GunRules {
    int startBullets, baseDamage, damagePerLevel, levelCap;
    const char *statusFrame, *bulletFrame;
};

// The last two are also keys of LocalVaribles, which holds their values while a scene runs.
struct GunKeys {
    const char *owned, *bullets, *level, *presses, *unlimitedSeconds;
};

// clang-format off
inline constexpr std::array<GunRules, 4> kGunRules{{
    {200,  50, 10, 30, "shouqiang_with_bg.png",      "icon_shouqiang_shell.png"},
    { 80, 180, 10, 30, "penzi_with_bg.png",          "icon_penzi_shell.png"},
    {180, 150, 12, 40, "chongfengqiang_with_bg.png", "icon_chongfengqiang_shell.png"},
    {150, 220, 14, 40, "jiguanqiang_with_bg.png",    "icon_jiguanqiang_shell.png"},
}};

inline constexpr std::array<GunKeys, 4> kGunKeys{{
    {"shouqiang_exist_tag", "shouqiang_bullet_num", "shouqiang_level_tag",
     "shouqiang_shoot_times", "countdown_shouqiang"},
    {"penzi_exist_tag", "penzi_bullet_num_tag", "penzi_level_tag",
     "penzi_shoot_times", "countdown_penzi"},
    {"chongfengqiang_exist_num_tag", "chongfengqiang_bullet_num_tag", "chongfengqiang_level_num_tag",
     "chongfengqiang_shoot_times", "countdown_chongfengqiang"},
    {"jiguanqiang_exist_tag", "jiguanqiang_bullet_num_tag", "jiguanqiang_level_tag",
     "jiguanqiang_shoot_times", "countdown_jiguanqiang"},
}};
// clang-format on

inline constexpr struct {
    int baseDamage = 40, damagePerLevel = 10, levelCap = 35;
} kColdSteelRules;

// What is no gun has no bullets, no damage and empty names.
constexpr GunRules rules_of(WEAPON_TYPE gun) {
    return is_gun(gun) ? kGunRules[gun] : GunRules{0, 0, 0, 0, "", ""};
}

constexpr GunKeys keys_of(WEAPON_TYPE gun) {
    return is_gun(gun) ? kGunKeys[gun] : GunKeys{"", "", "", "", ""};
}
