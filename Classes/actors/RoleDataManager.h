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

    // Blood below 1 is stored with a note that he lies dying.
    void setUserBlood(int blood);
    int getUserBlood() const;
    // A death that a spare life, a revival or a game over has still to settle.
    bool isDying() const;
    // Lets such a death run its course: a spare life is spent and he has full blood again or,
    // with none left, the game is over. True for the game over, whose failed level the caller
    // reports.
    bool settleDeath();

    void addUserLife(int lives);
    // -1 while the offer that follows the last life is open.
    int getUserNowLife() const;

    // Stores the gun's bullets, and that it is the one in hand.
    void saveAllBulletNumsAndType(WEAPON_TYPE gun, int bullets);
};
