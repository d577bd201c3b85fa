// Counts the presses of the fire button for each gun, across levels and launches, and calls back
// on every 300th.
#pragma once

#include <functional>

#include "actors/Weapons.h"

class ShootCountsUtils {
public:
    using Callback = std::function<void(const WEAPON_TYPE&)>;

    explicit ShootCountsUtils(Callback callback) : m_callback(std::move(callback)) {}

    // From the settings store to LocalVaribles, where the counting is done, and back.
    void load();
    void save();

    void click_shoot_button(WEAPON_TYPE gun);
    void count_shouqiang_event() { click_shoot_button(WEAPON_SHOUQIANG); }
    void count_penzi_event() { click_shoot_button(WEAPON_PENZI); }
    void count_chongfengqiang_event() { click_shoot_button(WEAPON_CHONGFENGQIANG); }
    void count_jiguanqiang_event() { click_shoot_button(WEAPON_JIGUANQIANG); }

private:
    Callback m_callback;
};
