// The kinds of things that a level holds.
#pragma once

enum FACE_DIRECTION : int { FACE_LEFT, FACE_RIGHT };

// +1 for the right, -1 for the left.
constexpr float sign_of(FACE_DIRECTION direction) { return direction == FACE_RIGHT ? 1 : -1; }

enum DINO_TYPE : int {
    DINO_BAOLONG,     // the stocky blue hunter
    DINO_SULONG,      // the lean brown runner
    DINO_BAWANGLONG,  // the green tyrant
};

// Bullets for the WEAPON_TYPE of the same number, or gold.
enum GIFT_TYPE : int {
    GIFT_SHOUQIANG_BULLET,
    GIFT_PENZI_BULLET,
    GIFT_CHONGFENGQIANG_BULLET,
    GIFT_JIGUANQIANG_BULLET,
    GIFT_GOLD,
};
