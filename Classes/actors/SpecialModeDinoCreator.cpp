/*
 * Answers how large a wave is, how hard a dinosaur bites, how much blood it has and how fast it
 * comes, all from constant tables. load stores the level that these lookups read, so it has to
 * come first. A lookup picks the curve, then the level's band in it, and lets that band's ramp
 * compute the number. The three modes share this code and the bites, and each constructor hands
 * over its own Rules for the rest.
 */
#include "actors/SpecialModeDinoCreator.h"

#include "core/LevelBands.h"
#include "engine/base/Log.h"

using namespace engine;

// Every level in this file is the special level's number less 1.

namespace {

// A value that changes by `step` for every five levels from `fromLevel`, rounded toward it.
struct Ramp {
    int value, fromLevel = 0, step = 0;

    // Integer division cuts toward zero, and the value also falls below `fromLevel`: {25, 10, 1}
    // gives 27 at level 22 (12 / 5 = 2), 25 at level 8 and 24 at level 3. With the defaults, as in
    // {20}, it is constant.
    constexpr int at(int level) const { return value + (level - fromLevel) / 5 * step; }
};

// Unused rows at the end are never reached: the last one given holds for every later level.
using Curve = LevelBand<Ramp>[5];
constexpr int kLater = kEveryLaterLevel;

int value_at(const Curve& curve, int level) { return valueForLevel(curve, level).at(level); }

// One curve each for baolong, sulong and bawanglong.
// clang-format off
constexpr Curve kBites[] = {
    {{4, {25, 10, 1}}, {5, {20}}, {54, {25, 10, 1}}, {100, {35}}, {kLater, {40}}},
    {                             {54, {27, 10, 1}}, {100, {40}}, {kLater, {50}}},
    {                             {54, {30, 15, 1}}, {100, {45}}, {kLater, {60}}},
};
constexpr Curve kGoldBlood[] = {
    {{4, {300, 10, 50}}, {5, {170}}, {54, {300, 10, 50}}, {100, {700, 50, 20}}, {kLater, {700, 50, 30}}},
    {                                {54, {300, 10, 50}}, {100, {700, 50, 20}}, {kLater, {700, 50, 30}}},
    {                                {54, {400, 15, 50}}, {100, {750, 50, 20}}, {kLater, {750, 50, 30}}},
};
constexpr Curve kFightBlood[] = {
    {{4, {350, 10, 50}}, {5, {200}}, {54, {350, 10, 50}}, {100, { 750, 50, 20}}, {kLater, { 750, 50, 30}}},
    {                                {54, {350, 10, 50}}, {100, { 750, 50, 20}}, {kLater, { 750, 50, 30}}},
    {                                {54, {700, 15, 50}}, {100, {1050, 50, 20}}, {kLater, {1050, 50, 30}}},
};
constexpr Curve kGoldWaveSize {{4, {4, 10, 1}}, {5, {4}}, {49, {4, 10, 1}}, {100, {15}}, {kLater, {20}}};
constexpr Curve kFightWaveSize{                           {49, {3,  5, 1}}, {100, {15}}, {kLater, {20}}};
// clang-format on

int row_of(DINO_TYPE kind) {
    // The kind doubles as the row number, so the enum's values must match the order of the curves.
    // A kind other than these shares bawanglong's row.
    return kind == DINO_BAOLONG || kind == DINO_SULONG ? kind : DINO_BAWANGLONG;
}

}  // namespace

// The curves are held by reference and must outlive this; the paces are stored in it.
struct SpecialModeDinoCreator::Rules {
    struct Pace {
        float inWave, betweenWaves;  // seconds
    };

    const Curve& waveSize;
    const Curve (&blood)[3];
    LevelBand<Pace> paces[3];
};

namespace {

using Rules = SpecialModeDinoCreator::Rules;
constexpr Rules kGoldRules{kGoldWaveSize, kGoldBlood, {{kLater, {0.3f, 0.2f}}}};
constexpr Rules kHuntRules{
    kFightWaveSize, kFightBlood, {{49, {0.5f, 0.5f}}, {100, {0.5f, 0.2f}}, {kLater, {0.1f, 0.1f}}}};
constexpr Rules kSurvivalRules{
    kFightWaveSize, kFightBlood, {{100, {0.3f, 0.2f}}, {kLater, {0.1f, 0.2f}}}};

}  // namespace

GoldModeDinoCreator::GoldModeDinoCreator() : SpecialModeDinoCreator(kGoldRules) {}
HuntGameModeDinoCreator::HuntGameModeDinoCreator() : SpecialModeDinoCreator(kHuntRules) {}
SurvielModeDionCreator::SurvielModeDionCreator() : SpecialModeDinoCreator(kSurvivalRules) {}

void SpecialModeDinoCreator::load(int level) {
    i_level = level - 1;
    // getShowNums reads i_level, so the wave size can be taken only after the level is stored.
    i_oneWaveDinoNums = getShowNums();
}

int SpecialModeDinoCreator::getShowNums() const { return value_at(m_rules.waveSize, i_level); }

int SpecialModeDinoCreator::getDinoAttackForce(DINO_TYPE kind) const {
    return value_at(kBites[row_of(kind)], i_level);
}

int SpecialModeDinoCreator::getDinoBloodNum(DINO_TYPE kind) const {
    return value_at(m_rules.blood[row_of(kind)], i_level);
}

float SpecialModeDinoCreator::getDurationOfInOneWave() const {
    return valueForLevel(m_rules.paces, i_level).inWave;
}

float SpecialModeDinoCreator::getDurationOfBetweenWaves() const {
    return valueForLevel(m_rules.paces, i_level).betweenWaves;
}

int HuntGameModeDinoCreator::getDinoBloodNum(DINO_TYPE kind) const {
    logDebug("HuntGameModeDinoCreator  getDinoBloodNum ");
    // Qualified with the base class, as a plain call would come back here without end.
    return SpecialModeDinoCreator::getDinoBloodNum(kind);
}
