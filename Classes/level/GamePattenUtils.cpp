/*
 * Fixes the kind of scene at construction, then supplies its maps, places on them and, for a
 * special level, the goal. Asking for the game map has side effects: in a special level it draws
 * the kind and stores a kill target or a number of seconds. Kills and clock ticks then move the
 * counters that the completion test compares with the goal.
 */
#include "level/GamePattenUtils.h"

#include "core/GameHelper.h"
#include "core/LevelBands.h"
#include "core/Random.h"
#include "engine/base/Log.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {

constexpr int kNormalMaps = 4;
constexpr Vec2 kFallbackStart{200, 110};  // for a map that names none

// Each pair is a level bound and its value: level 60 lies between the bounds 50 and 100, so it
// asks for 40 kills.
constexpr LevelBand<int> kKillTargets[] = {
    {5, 20}, {25, 25}, {50, 35}, {100, 40}, {kEveryLaterLevel, 50}};
constexpr LevelBand<int> kSurvivalSeconds[] = {
    {10, 60},  {20, 90},  {30, 120},  {40, 150},
    {45, 160}, {50, 170}, {100, 180}, {kEveryLaterLevel, 210}};
constexpr int kGoldSeconds = 40;

const TiledMapUtils& maps() { return *GameHelper::getInstance()->getTiledMapUtils(); }

}  // namespace

// The shop wins over the special flag, and the flag counts only on a multiple of 5: level 10 with
// it is special, level 7 stays normal.
GamePattenUtils::GamePattenUtils(int level, bool isLevel, bool isSpecial)
    : i_level(level),
      m_patten(!isLevel                                ? PATTEN_SHOP
               : isSpecial && has_special_level(level) ? PATTEN_SPECIAL
                                                       : PATTEN_NORMAL) {}

Handle<TileMap> GamePattenUtils::getGameTiledMap() {
    if (m_patten == PATTEN_SHOP) {
        TaskManager::getInstance()->setInShop();
        return TileMap::create("map/shop.tmx");
    }
    return TileMap::create(m_patten == PATTEN_SPECIAL
                               ? getSpecialGamePattenGameTiledMapName()
                               : getRandomNormalGamePattenGameTiledMapName());
}

Handle<TileMap> GamePattenUtils::getBackGroundTiledMap() const {
    return TileMap::create("map/yuanjing.tmx");
}

std::string GamePattenUtils::getRandomNormalGamePattenGameTiledMapName() const {
    const int number = Random::draw(kNormalMaps) + 1;
    logDebug(" map Index = %d", number);
    return format("map/1_%d.tmx", number);
}

std::string GamePattenUtils::getSpecialGamePattenGameTiledMapName() {
    m_specialPatten = getRandomSpeicalLevelPatten();
    switch (m_specialPatten) {
        case SPECIAL_HUNT: initSpecailLevelPattenValueWithMaxDinoNum(); break;
        case SPECIAL_SURVIVE: initSpecailLevelPattenValueWithMaxSurvicCountTime(); break;
        case SPECIAL_GOLD: initSpecailLevelPattenValueWithMaxGoldCountTime(); break;
    }
    return "map/speicalLevelMap.tmx";
}

Vec2 GamePattenUtils::getRoleStartPos(const TileMap* map) const {
    const std::optional<Rect> start = maps().requireObjectRect(map, "role", "role");
    // The middle of the rectangle's bottom edge, where the feet go.
    return start ? Vec2{start->midX(), start->bottom()} : kFallbackStart;
}

Rect GamePattenUtils::getShopSceneGuideArrowCollRect(const TileMap* map) const {
    if (!verify(maps().getObjectsGroup(map, "events"), "事件对象层在商店场景中不能为空")) return {};
    return maps().requireObjectRect(map, "events", "showArrowArea").value_or(Rect{});
}

SPECIAL_LEVEL_PATTEN GamePattenUtils::getRandomSpeicalLevelPatten() const {
    // The cast relies on the three kinds being numbered from 0, so a new kind needs a larger draw
    // here and a case in the switch above.
    return static_cast<SPECIAL_LEVEL_PATTEN>(Random::draw(3));
}

void GamePattenUtils::initSpecailLevelPattenValueWithMaxDinoNum() {
    i_maxKillDinoNum = valueForLevel(kKillTargets, i_level);
}

void GamePattenUtils::initSpecailLevelPattenValueWithMaxSurvicCountTime() {
    i_secondsLeft = valueForLevel(kSurvivalSeconds, i_level);
}

void GamePattenUtils::initSpecailLevelPattenValueWithMaxGoldCountTime() {
    i_secondsLeft = kGoldSeconds;
}

void GamePattenUtils::timeCountDonw() {
    // Stops at 0 because the completion test asks for exactly 0.
    if (i_secondsLeft > 0) --i_secondsLeft;
}

bool GamePattenUtils::getIsSpecialLevelPattenCompleted(SPECIAL_LEVEL_PATTEN kind) const {
    switch (kind) {
        // Before the goal is set both counts are 0 and this is already true, so the map must be
        // asked for first.
        case SPECIAL_HUNT: return i_killedDinoNum >= i_maxKillDinoNum;
        case SPECIAL_SURVIVE:
        case SPECIAL_GOLD: return i_secondsLeft == 0;
    }
    return false;
}
