// Rolls a house's gift: gold, or bullets for a gun that the player carries.
#pragma once

#include <vector>

#include "actors/ActorTypes.h"
#include "actors/Weapons.h"

class GiftHandler {
public:
    explicit GiftHandler(int level) : i_level(level) {}

    // Gold and each of the guns have the same chance.
    void getGiftTypeAndNum(const std::vector<WEAPON_TYPE>& guns, GIFT_TYPE& type,
                           int& amount) const;
    int getRandomNumByType(GIFT_TYPE type) const;

    int getRandomShouqiangBulletByLevel() const { return roll(GIFT_SHOUQIANG_BULLET); }
    int getRandomPenziBulletByLevel() const { return roll(GIFT_PENZI_BULLET); }
    int getRandomChongfengqiangBulletByLevel() const { return roll(GIFT_CHONGFENGQIANG_BULLET); }
    int getRandomJiguanqiangBulletByLevel() const { return roll(GIFT_JIGUANQIANG_BULLET); }
    // Also counts the gold for the tasks.
    int getRandomGoldNumByLevel() const;

private:
    int roll(GIFT_TYPE type) const;

    int i_level;
};
