// GameScene: the waves of dinosaurs, and the special levels' goals.

#include "actors/Role.h"
#include "engine/base/Log.h"
#include "level/GameLevelLoader.h"
#include "level/GameScene.h"
#include "level/GameStatusUILayer.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {

// How the status display shows each kind's two numbers, by SPECIAL_LEVEL_PATTEN.
struct SpecialCounter {
    // show builds the counter on the display and fills it, while update only changes its numbers.
    // first and second are passed in that order, so they have to match the parameters of both
    // functions.
    void (GameStatusUILayer::*show)(int, int);
    void (GameStatusUILayer::*update)(int, int);
    int (GamePattenUtils::*first)() const;
    int (GamePattenUtils::*second)() const;
};

using Status = GameStatusUILayer;
using Rules = GamePattenUtils;
// The rows must follow the order of SPECIAL_LEVEL_PATTEN, because put_counter uses the kind
// directly as the index.
constexpr SpecialCounter kSpecialCounters[] = {
    {&Status::showSpecialLevelKillDinoLabel, &Status::setSpecialLevelKillDinoLabel,
     &Rules::getKilledDinoNum, &Rules::getMaxKillDinoNum},
    {&Status::showSpecialLevelSurviceCountTime, &Status::setSpecialLevelSurviceCountTime,
     &Rules::getMinute, &Rules::getSecond},
    {&Status::showSpecialLevelGoldCountTime, &Status::setSpecialLevelGoldCountTime,
     &Rules::getMinute, &Rules::getSecond},
};

// To be called only in a special level, as the index is not checked. In a hunt with 3 killed of 20
// it passes 3 and 20 to the chosen function.
void put_counter(Status& status, const Rules& rules, bool isNew) {
    const SpecialCounter& counter = kSpecialCounters[rules.getSpeicalLevelPatten()];
    (status.*(isNew ? counter.show : counter.update))((rules.*counter.first)(),
                                                      (rules.*counter.second)());
}

}  // namespace

// --- Waves.

void GameScene::create_first_wave_dino(float seconds) {
    run(sequence(delay(seconds), call([this] { start_generate_dino(); })));
}

// The count drops before it is tested, so a wave of N brings N - 1. The level data allows for it.
void GameScene::generate_dinos_logic() {
    // Each call plans the next one, so returning here without planning anything ends the waves for
    // good.
    if (b_isGameCompleted) return;
    --i_thisWaveLeftCanCreateDinoNums;
    logDebug("=====i_thisWaveLeftCanCreateDinoNums======:%i", i_thisWaveLeftCanCreateDinoNums);
    // With i_oneWaveDinoNums at 3, the calls of a wave see 2 and 1, which each take a turn, and
    // then 0, which brings none and starts the pause.
    if (i_thisWaveLeftCanCreateDinoNums < 1) {
        const float pause = m_pGameLevelLoader->getEachWaveDinoDurtaion();
        logDebug("m_pGameLevelLoader->getEachWaveDinoDurtaion():%f", pause);
        once<&GameScene::wait_for_next_wave_schedule>(pause);
        return;
    }

    create_dino();
    // The interval is asked for a moment after the dinosaur has been made, and not together with
    // it.
    run(sequence(delay(0.02f), call([this] {
                     const float interval = m_pGameLevelLoader->getOneWaveDinoDurtaionByLevel();
                     logDebug("delay ::%f", interval);
                     once<&GameScene::create_next_dinos_schedule>(interval);
                 })));
}

void GameScene::wait_for_next_wave_schedule(float) {
    // The count is filled up before the call that lowers it. The new wave's first dinosaur comes
    // at once, as the pause has already passed.
    i_thisWaveLeftCanCreateDinoNums = i_oneWaveDinoNums;
    generate_dinos_logic();
}

void GameScene::create_dino() {
    // The loader may refuse. The turn is spent all the same, because generate_dinos_logic has
    // already lowered the count, so such a wave brings fewer.
    if (!m_pGameLevelLoader->getIsCanCreateNewDino()) return;
    const Handle<Dino> dino = m_pGameLevelLoader->getDino(m_pRole, m_roleStartPos.y);
    dino->setDinoDelegate(this);
    // Drawn just above the hunter. The delegate is set before the dinosaur joins the map, so its
    // reports have somewhere to go from the start.
    v_dinoVs.push_back(m_pGameTiledMap->add(dino, m_pRole->zOrder() + 1));
    logDebug("================Dino width :%f === height :%f", dino->width(), dino->height());
}

void GameScene::dino_dead(const WEAPON_TYPE& weapon, bool byColdSteel, const DINO_TYPE& kind) {
    // One death is told to the tasks, to the level loader and, in a hunt, to the level's rules.
    // Each keeps its own count, so this has to run once for each dinosaur.
    TaskManager::getInstance()->setNowLevelKillDino();
    TaskManager::getInstance()->setKillDino(byColdSteel, weapon, kind);
    m_pGameLevelLoader->dinoGotKilled(1);
    special_game_level_kill_dino_if_nesscary();
}

// --- Special levels.

void GameScene::show_special_level_counter() {
    put_counter(*m_pGameStatusUILayer, *m_pGamePattenUtils, true);
}

void GameScene::special_game_level_kill_dino_if_nesscary() {
    // Only the rules' number changes here. The display picks it up the next time
    // handle_special_game_level_event runs.
    if (m_pGamePattenUtils->isSpecialLevel(SPECIAL_HUNT)) m_pGamePattenUtils->killDinos(1);
}

void GameScene::special_game_count_time_schedule(float) { m_pGamePattenUtils->timeCountDonw(); }

void GameScene::handle_special_game_level_event() {
    const GamePattenUtils& rules = *m_pGamePattenUtils;
    // Refreshed before the tests below, so the last kill or the last second still reaches the
    // display.
    put_counter(*m_pGameStatusUILayer, rules, false);
    // A clock that runs out on a dead hunter waits for his revival.
    if (m_pRole->getIsDead()) return;
    if (!rules.getIsSpecialLevelPattenCompleted(rules.getSpeicalLevelPatten())) return;
    // Both schedules are stopped before the ending starts, so a further tick can't finish the
    // level a second time.
    cancel<&GameScene::special_game_level_schedule>();
    cancel<&GameScene::special_game_count_time_schedule>();
    speical_game_patten_game_finish_event();
}

void GameScene::speical_game_patten_game_finish_event() {
    complete_game();
    play_role_enter_complete_zone_anim();
    TaskManager::getInstance()->setCompleteSpecialLevel();
}
