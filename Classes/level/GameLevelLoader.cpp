/*
 * Turns the stored pair of kinds into one creator object, which then answers the wave questions
 * and builds the dinosaurs, while a counter here follows how many are alive.
 */
#include "level/GameLevelLoader.h"

#include "actors/NormalModeDinoCreator.h"
#include "actors/SpecialModeDinoCreator.h"

void GameLevelLoader::setGamePatten(const GAME_PATTEN& patten,
                                    const SPECIAL_LEVEL_PATTEN& specialPatten) {
    m_patten = patten;
    m_specialPatten = specialPatten;
}

void GameLevelLoader::load() {
    // The shop takes this branch as well, and the special kind is ignored in it.
    if (m_patten != PATTEN_SPECIAL) {
        m_pCreator = std::make_unique<NormalModeDinoCreator>();
    } else if (m_specialPatten == SPECIAL_HUNT) {
        m_pCreator = std::make_unique<HuntGameModeDinoCreator>();
    } else if (m_specialPatten == SPECIAL_SURVIVE) {
        m_pCreator = std::make_unique<SurvielModeDionCreator>();
    } else {
        m_pCreator = std::make_unique<GoldModeDinoCreator>();
    }
    m_pCreator->load(i_level);
}

engine::Handle<Dino> GameLevelLoader::getDino(Role* role, float groundY) {
    // Counted on handing out; dinoGotKilled takes it off again.
    ++i_aliveDinoNum;
    return m_pCreator->createDino(role, groundY);
}
