/*
 * Rolls what makes up one dinosaur: its kind, its way in, its side and its gold, while the mode's
 * subclass supplies blood and attack force. The kind is drawn first because all the other rules
 * except the side depend on it. The odds and the gold bonus are looked up by i_level, so the level
 * has to be loaded before the first createDino.
 */
#include "actors/DinoCreator.h"

#include "core/LevelBands.h"
#include "core/Random.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Of 10000 draws, those below the first number bring a baolong and those below the second a
// sulong; the rest bring a bawanglong.
struct KindOdds {
    // The bounds add up: {5500, 8500} leaves 5500 draws for the first kind, 3000 for the second
    // and 1500 for the third, while {0, 0} makes every dinosaur a bawanglong.
    int baolongBelow, sulongBelow;
};
constexpr int kAllDraws = 10000;
constexpr LevelBand<KindOdds> kKindOdds[] = {
    {0, {0, 0}},        {5, {kAllDraws, kAllDraws}}, {10, {7000, kAllDraws}},
    {15, {5500, 8500}}, {20, {5000, 8000}},          {30, {4500, 8000}},
    {40, {4000, 7500}}, {50, {3500, 7000}},          {kEveryLaterLevel, {0, 0}},
};

// Indexed by DINO_TYPE; both ends of a range can come up.
constexpr struct { int least, most; } kDeadGold[] = {{10, 13}, {13, 16}, {14, 18}};
constexpr LevelBand<int> kDeadGoldBonus[] = {
    {5, 0}, {15, 3}, {25, 6}, {35, 9}, {45, 12}, {50, 15}, {kEveryLaterLevel, 25}};

constexpr LevelBand<int> kDinosOnScreen[] = {{5, 3},   {10, 4},  {15, 5},  {20, 6},
                                             {25, 7},  {30, 8},  {35, 9},  {40, 10},
                                             {45, 12}, {50, 15}, {99, 20}, {kEveryLaterLevel, 25}};

constexpr int kOneFromTheLeftIn = 4;

}  // namespace

Handle<Dino> DinoCreator::createDino(Role* role, float groundY) {
    logDebug("在DinoCreator 中创建一个恐龙");
    const DINO_TYPE kind = getDinoType();
    const int blood = getDinoBloodNum(kind);
    logDebug("dino blood Num :%i", blood);
    return Dino::createdDino({.bloodNum = blood,
                              .attackForce = getDinoAttackForce(kind),
                              .dinoShowType = getDinoShowType(kind),
                              .dinoType = kind,
                              .dinoShowInScreenType = getDinoShowInScreenType(),
                              .pRole = role,
                              .deadGold = getDinoDeadGold(kind),
                              .startY = groundY});
}

int DinoCreator::getMaxDinoNumsInScreenByLevel() const {
    return valueForLevel(kDinosOnScreen, i_level);
}

DINO_TYPE DinoCreator::getDinoType() const {
    logDebug("getDinoType:%i", i_level);
    const KindOdds& odds = valueForLevel(kKindOdds, i_level);
    const int draw = Random::draw(kAllDraws);
    if (draw < odds.baolongBelow) return DINO_BAOLONG;
    return draw < odds.sulongBelow ? DINO_SULONG : DINO_BAWANGLONG;
}

DinoShowType DinoCreator::getDinoShowType(DINO_TYPE kind) const {
    // A bawanglong is ruled out before the draw, so it never jumps; each of the others does so on
    // one of the two draws.
    if (kind != DINO_BAWANGLONG && Random::draw(2) == 1) return DINO_JUMPS_IN;
    return kind == DINO_SULONG ? DINO_RUNS_IN : DINO_WALKS_IN;
}

bool DinoCreator::getDinoShowInScreenType() {
    // The counter steps before it is tested: from 0 it runs 1, 2, 3, 0, so the first three come
    // from the right. Any extra call shifts the pattern.
    i_showSideCounter = (i_showSideCounter + 1) % kOneFromTheLeftIn;
    return i_showSideCounter != 0;
}

int DinoCreator::getDinoDeadGold(DINO_TYPE kind) const {
    const auto [least, most] =
        kDeadGold[kind == DINO_SULONG || kind == DINO_BAWANGLONG ? kind : DINO_BAOLONG];
    // Rolls anew on each call. The + 1 lets the upper end come up: for a sulong, 13 plus a draw
    // from 0 to 3 gives 13 to 16 before the level's bonus.
    return least + Random::draw(most - least + 1) + valueForLevel(kDeadGoldBonus, i_level);
}
