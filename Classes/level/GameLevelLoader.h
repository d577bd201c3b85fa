// The scene's source of dinosaurs: picks the creator that suits the kind of scene, and passes the
// scene's questions on to it. Call setGamePatten, then load, then the rest.
#pragma once

#include <memory>

#include "actors/DinoCreator.h"
#include "level/GamePattenUtils.h"

class GameLevelLoader {
public:
    explicit GameLevelLoader(int level) : i_level(level) {}

    // The special kind matters only in a special level.
    void setGamePatten(const GAME_PATTEN& patten, const SPECIAL_LEVEL_PATTEN& specialPatten);
    void load();

    int getOneWaveDinoNumsByLevel() const { return m_pCreator->getOneWaveDinoNumsByLevel(); }
    // Seconds between two dinosaurs of a wave, and between two waves.
    float getOneWaveDinoDurtaionByLevel() const { return m_pCreator->getDurationOfInOneWave(); }
    float getEachWaveDinoDurtaion() const { return m_pCreator->getDurationOfBetweenWaves(); }

    // However many are alive, there is room for one more.
    bool getIsCanCreateNewDino() const { return true; }
    engine::Handle<Dino> getDino(Role* role, float groundY);
    void dinoGotKilled(int count) { i_aliveDinoNum -= count; }

private:
    int i_level;
    int i_aliveDinoNum = 0;
    GAME_PATTEN m_patten = PATTEN_NORMAL;
    SPECIAL_LEVEL_PATTEN m_specialPatten = SPECIAL_HUNT;
    std::unique_ptr<DinoCreator> m_pCreator;
};
