/*
 * Picks a gift's type from the guns passed in plus gold, then rolls an amount within that type's
 * range and adds the level's bonus. Rolling gold also reports it to TaskManager, so the amount
 * should be asked for once per gift.
 */
#include "actors/GiftHandler.h"

#include "core/LevelBands.h"
#include "core/Random.h"
#include "tasks/TaskManager.h"

namespace {

// Both by GIFT_TYPE.
constexpr struct { int least, most; } kAmounts[] = {{10, 15}, {8, 12}, {9, 14}, {8, 13}, {12, 15}};

constexpr LevelBand<std::array<int, 5>> kBonuses[] = {
    {5, {0, 0, 0, 0, 0}},
    {15, {4, 2, 4, 4, 5}},
    {25, {8, 6, 8, 8, 10}},
    {35, {12, 10, 12, 11, 15}},
    {45, {16, 14, 16, 14, 17}},
    {50, {20, 16, 20, 16, 20}},
    {kEveryLaterLevel, {0, 0, 0, 0, 0}},
};

}  // namespace

void GiftHandler::getGiftTypeAndNum(const std::vector<WEAPON_TYPE>& guns, GIFT_TYPE& type,
                                    int& amount) const {
    std::vector<GIFT_TYPE> candidates;
    for (const WEAPON_TYPE gun : guns) {
        if (is_gun(gun)) candidates.push_back(static_cast<GIFT_TYPE>(gun));
    }
    // With gold added the list is never empty, even for a hunter without guns.
    candidates.push_back(GIFT_GOLD);
    type = candidates[Random::draw(static_cast<int>(candidates.size()))];
    amount = getRandomNumByType(type);
}

int GiftHandler::getRandomNumByType(GIFT_TYPE type) const {
    return is_gun(type) ? roll(type) : getRandomGoldNumByLevel();
}

int GiftHandler::getRandomGoldNumByLevel() const {
    const int gold = roll(GIFT_GOLD);
    TaskManager::getInstance()->setGold(gold);
    TaskManager::getInstance()->setNowLevelGetGold(gold);
    return gold;
}

int GiftHandler::roll(GIFT_TYPE type) const {
    const auto [least, most] = kAmounts[type];
    // For the first type, 10 plus a draw from 0 to 5 gives 10 to 15; a bonus of 4 makes that 14 to
    // 19.
    return least + Random::draw(most - least + 1) + valueForLevel(kBonuses, i_level)[type];
}
