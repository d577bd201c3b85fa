// The player's progress in the settings store, and its resets. It has no state of its own, and
// every write is flushed.
#pragma once

#include "actors/Weapons.h"

inline constexpr int kFullBlood = 100;
// Play never comes near it; a reward or a damaged save that would go beyond stops here.
inline constexpr int kMostGold = 1'000'000'000;

class RoleDataManager {
public:
    // The first launch.
    void initRoleGameData();
    // Game over: back to level 1 with half the gold, the weapons kept and refilled.
    void clearAllGameDataCacheWhenHasNoLife();
    // Back to level 1; gold and weapons stay as they are.
    void clearAllGameDataCacheWhenRestartGame();

    // Adds to the stored gold; the amount may be negative, but the gold stays at 0 or more.
    void setUserGold(int amount);
    int getUserGold() const;

    void setUserBlood(int blood);
    int getUserBlood() const;

    void addUserLife(int lives);
    // -1 while the offer that follows the last life is open.
    int getUserNowLife() const;

    // Stores the gun's bullets, and that it is the one in hand.
    void saveAllBulletNumsAndType(WEAPON_TYPE gun, int bullets);
};
