// What kind of scene a GameScene is, which maps it plays on, and a special level's goal.
#pragma once

#include <string>

#include "engine/tilemap/TileMap.h"

enum GAME_PATTEN : int { PATTEN_NORMAL, PATTEN_SPECIAL, PATTEN_SHOP };

enum SPECIAL_LEVEL_PATTEN : int {
    SPECIAL_HUNT,     // kill a number of dinosaurs
    SPECIAL_SURVIVE,  // outlast a clock
    SPECIAL_GOLD,     // a clock's time of free shooting and double gold
};

// Such a level is played twice, the second time as a special level.
constexpr bool has_special_level(int level) { return level % 5 == 0; }

class GamePattenUtils {
public:
    GamePattenUtils(int level, bool isLevel, bool isSpecial);

    GAME_PATTEN getGamePatten() const { return m_patten; }

    // --- Maps.

    // Called once. For a special level it draws the kind and sets the goal; for the shop it counts
    // the visit.
    engine::Handle<engine::TileMap> getGameTiledMap();
    engine::Handle<engine::TileMap> getBackGroundTiledMap() const;
    std::string getRandomNormalGamePattenGameTiledMapName() const;
    std::string getSpecialGamePattenGameTiledMapName();

    // Where the hunter's walk-in ends; its y is the ground line.
    engine::Vec2 getRoleStartPos(const engine::TileMap* map) const;
    engine::Rect getShopSceneGuideArrowCollRect(const engine::TileMap* map) const;

    // --- Special levels.

    SPECIAL_LEVEL_PATTEN getSpeicalLevelPatten() const { return m_specialPatten; }
    bool isSpecialLevel(SPECIAL_LEVEL_PATTEN kind) const {
        return m_patten == PATTEN_SPECIAL && m_specialPatten == kind;
    }
    SPECIAL_LEVEL_PATTEN getRandomSpeicalLevelPatten() const;
    void initSpecailLevelPattenValueWithMaxDinoNum();
    void initSpecailLevelPattenValueWithMaxSurvicCountTime();
    void initSpecailLevelPattenValueWithMaxGoldCountTime();

    void killDinos(int count) { i_killedDinoNum += count; }
    // One second, down to 0:00.
    void timeCountDonw();

    int getMinute() const { return i_secondsLeft / 60; }
    int getSecond() const { return i_secondsLeft % 60; }
    int getMaxKillDinoNum() const { return i_maxKillDinoNum; }
    int getKilledDinoNum() const { return i_killedDinoNum; }
    bool getIsSpecialLevelPattenCompleted(SPECIAL_LEVEL_PATTEN kind) const;

private:
    int i_level;
    GAME_PATTEN m_patten;
    SPECIAL_LEVEL_PATTEN m_specialPatten = SPECIAL_HUNT;
    int i_killedDinoNum = 0, i_maxKillDinoNum = 0, i_secondsLeft = 0;
};
