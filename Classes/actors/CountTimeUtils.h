// The seconds of unlimited shooting that are left for each gun: in LocalVaribles while a scene
// runs, and in the settings store in between.
#pragma once

#include "actors/Weapons.h"

class CountTimeUtils {
public:
    void loadCountDownData();
    // With `clear`, stores 0 for every gun.
    void saveCountDownData(bool clear);

    float getUnlimite(WEAPON_TYPE gun) const;
    // Keeps the fraction of a second while the scene runs; the store takes whole seconds.
    void saveUnlimite(WEAPON_TYPE gun, float seconds);
};
