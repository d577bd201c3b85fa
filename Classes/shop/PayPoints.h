// Everything that can be bought through the payment bridge, and what it brings.
#pragma once

#include <functional>

#include "actors/Weapons.h"

enum POINTID : int {
    POINT_GOLD_1000 = 101,
    POINT_GOLD_5000,
    POINT_RESURRECTION_GIFT,
    POINT_SHOUQIANG_BULLET_GIFT,
    POINT_PENZI_BULLET_GIFT,
    POINT_CHONGFENGQIANG_BULLET_GIFT,
    POINT_JIGUANQIANG_BULLET_GIFT,
    POINT_WEEKS_GIFT,
    POINT_GOLD_GIFT,
    POINT_BUY_AK,
    POINT_UPGRADE_AK,
    POINT_SMALL_GOLD_GIFT,
    POINT_SMALL_GIFT,
    POINT_BUY_SHOUQIANG_BULLET,
    POINT_BUY_PENZI_BULLET,
    POINT_BUY_CHONGFENGQIANG_BULLET,
    POINT_BUY_JIGUANQIANG_BULLET,
};

struct Offer {
    int point = 0;
    int goldPrice = 0;  // 0 for what is paid with money, whose prices only the Java side knows
    int gold = 0;
    WEAPON_TYPE gun = WEAPON_COLD_STEEL;  // whose bullets; with no gun, they go to all four
    int bullets = 0;
    int unlimitedSeconds = 0;
    int lives = 0;
};

// The amounts and prices are also lettered into the dialogs' pictures: see art/captions.toml.
// clang-format off
inline constexpr Offer kOffers[] = {
    {.point = POINT_GOLD_1000,       .gold = 1000},
    {.point = POINT_GOLD_5000,       .gold = 5000},
    {.point = POINT_GOLD_GIFT,       .gold = 11000},
    {.point = POINT_SMALL_GOLD_GIFT, .gold = 300},
    {.point = POINT_WEEKS_GIFT,      .gold = 1500, .bullets = 200},
    {.point = POINT_RESURRECTION_GIFT, .lives = 2},
    // The bullets or the life, by distribution platform.
    {.point = POINT_SMALL_GIFT, .bullets = 50, .lives = 1},

    // point                           price gold gun                 bullets seconds
    {POINT_SHOUQIANG_BULLET_GIFT,         0,  0,  WEAPON_SHOUQIANG,      400,   40},
    {POINT_PENZI_BULLET_GIFT,             0,  0,  WEAPON_PENZI,          250,   40},
    {POINT_CHONGFENGQIANG_BULLET_GIFT,    0,  0,  WEAPON_CHONGFENGQIANG, 300,   40},
    {POINT_JIGUANQIANG_BULLET_GIFT,       0,  0,  WEAPON_JIGUANQIANG,    200,   40},
    {POINT_BUY_SHOUQIANG_BULLET,        700,  0,  WEAPON_SHOUQIANG,      250},
    {POINT_BUY_PENZI_BULLET,            800,  0,  WEAPON_PENZI,          180},
    {POINT_BUY_CHONGFENGQIANG_BULLET,   900,  0,  WEAPON_CHONGFENGQIANG, 200},
    {POINT_BUY_JIGUANQIANG_BULLET,     1000,  0,  WEAPON_JIGUANQIANG,    150},
};
// clang-format on

// An offer of nothing for a point that the table lacks.
constexpr Offer offer_of(int point) {
    for (const Offer& offer : kOffers) {
        if (offer.point == point) return offer;
    }
    return {};
}

// A purchase dialog calls its owner with this after a success, and never after a failure.
using PaySuccessCallback = std::function<void(POINTID point, bool isSuccess)>;
