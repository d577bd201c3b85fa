/*
 * Works out a normal level's wave size and the bite, blood and pauses of its dinosaurs. load must
 * come first: it keeps the level that the blood and pace getters read. Wave sizes up to level 50
 * come from the JSON rows and later ones from a table. Blood grows with the level, while the bite
 * depends on the kind alone.
 */
#include "actors/NormalModeDinoCreator.h"

#include <rapidjson/document.h>

#include <optional>

#include "core/GameHelper.h"
#include "core/LevelBands.h"
#include "core/Random.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr char kLevelFile[] = "data/level.json";
constexpr int kLastListedLevel = 50;
constexpr LevelBand<int> kLaterWaveSizes[] = {{100, 9}, {kEveryLaterLevel, 10}};

struct Strength {
    int bite, blood;
};
constexpr Strength kStrengths[] = {{15, 150}, {20, 180}, {30, 600}};
constexpr int kBloodPerLevel = 20;

// Seconds; each is one of two by a draw.
struct Pace {
    float inWave[2], betweenWaves[2];
};
constexpr LevelBand<Pace> kPaces[] = {
    {3, {{0.7f, 0.7f}, {1.8f, 1.8f}}},
    {29, {{0.5f, 0.4f}, {1.3f, 1.1f}}},
    {49, {{0.4f, 0.3f}, {0.9f, 0.7f}}},
    {kEveryLaterLevel, {{0.3f, 0.3f}, {0.5f, 0.5f}}},
};

const Strength& strength_of(DINO_TYPE kind) {
    // The enum's value is the row number, so kStrengths must keep the order of DINO_TYPE.
    return kStrengths[kind == DINO_BAOLONG || kind == DINO_SULONG ? kind : DINO_BAWANGLONG];
}

std::optional<int> integer_member(const rapidjson::Value& row, const char* name) {
    if (!row.IsObject() || !row.HasMember(name) || !row[name].IsInt()) return std::nullopt;
    return row[name].GetInt();
}

std::optional<int> listed_wave_size(int level) {
    const rapidjson::Document rows =
        GameHelper::getInstance()->getJsonUtils()->getRapidJsonDocument(kLevelFile);
    if (!rows.IsArray()) return std::nullopt;
    for (const rapidjson::Value& row : rows.GetArray()) {
        // An empty optional equals no level, so rows without a proper levelID are passed over.
        if (integer_member(row, "levelID") == level) return integer_member(row, "oneWaveDinoNum");
    }
    return std::nullopt;
}

}  // namespace

void NormalModeDinoCreator::load(int level) {
    i_level = level;
    const std::optional<int> size =
        level > kLastListedLevel ? valueForLevel(kLaterWaveSizes, level) : listed_wave_size(level);
    verify(size.has_value(), "不可能为空 ");
    // A level with no readable row gets the default size.
    i_oneWaveDinoNums = size.value_or(kDefaultWaveSize);
}

int NormalModeDinoCreator::getDinoAttackForce(DINO_TYPE kind) const {
    return strength_of(kind).bite;
}

int NormalModeDinoCreator::getDinoBloodNum(DINO_TYPE kind) const {
    verify(i_level != 0, "关卡等级不能为0");
    // Level 1 adds nothing; a kind with 600 has 600 + 20 * 5 = 700 at level 6.
    return strength_of(kind).blood + kBloodPerLevel * (i_level - 1);
}

float NormalModeDinoCreator::getDurationOfInOneWave() const {
    return valueForLevel(kPaces, i_level).inWave[Random::draw(2)];
}

float NormalModeDinoCreator::getDurationOfBetweenWaves() const {
    return valueForLevel(kPaces, i_level).betweenWaves[Random::draw(2)];
}
