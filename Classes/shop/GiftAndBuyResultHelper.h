// Turns a pay point or a door's gift into a gun, bullets or gold, by the table of offers.
#pragma once

#include "actors/ActorTypes.h"
#include "shop/PayPoints.h"

class GiftAndBuyResultHelper {
public:
    // No gun, and an error in the log, for a gift that is not bullets.
    WEAPON_TYPE getGiftWeaponType(const GIFT_TYPE& gift) const;

    // For bullets bought with gold, and for a gun's pack; any other point leaves the outputs as
    // they are. The second also reports the purchase to the tasks.
    void set_change_weaponType_and_add_BulletNum(const POINTID& point, WEAPON_TYPE& gun,
                                                 int& bullets) const;
    void set_change_weaponType_and_add_BulletNum_byLibao(const POINTID& point, WEAPON_TYPE& gun,
                                                         int& bullets) const;

    // 0 unless the point sells gold and nothing else.
    int getAddGoldNumByPointId(const POINTID& point) const;
};
