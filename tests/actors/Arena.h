// The real hunter on a bare map, with no scene around him: no waves, no camera and no controls. It
// stands in for the scene and writes down what the actors report.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "actors/Dino.h"
#include "actors/Role.h"
#include "core/HelperFunction.h"
#include "engine/base/Log.h"
#include "support/Game.h"

class Arena : public Game, public GameDeleagate, public DinoDelegate, public GiftDelegate {
public:
    static constexpr float kGround = 110, kMapWidth = 3200;
    static constexpr int kBite = 30, kDeadGold = 12;

    // He stands at x = 200, facing right, with the pistol.
    explicit Arena(const Save& save = Save()) : Game(save) {
        HELPER_FUNCITON_4_GAME::loadingPlist(LOADING_GAME_FROM_SHOP, {});
        const auto ground = engine::make<engine::Node>();
        ground->setSize({kMapWidth, 640});
        engine::director().runScene(engine::Scene::holding(ground));
        map = ground.get();
        hunter =
            map->addAt(Role::createRoleByInitInfo({kGround, FACE_RIGHT, this}), {200, kGround});
        hunter->setDinoVS(&living);
        hunter->complete_role_enter_screen_anim();
        takeReports();
    }

    // Just off the screen, where it places itself.
    Dino* addDino(DinoInfo info) {
        info.attackForce = kBite;
        info.deadGold = kDeadGold;
        info.pRole = hunter;
        info.startY = kGround;
        Dino* dino = living.emplace_back(map->add(Dino::createdDino(info)));
        dino->setDinoDelegate(this);
        return dino;
    }

    Dino* addDinoAt(float x, int blood = 1000) {
        Dino* dino = addDino({.bloodNum = blood});
        dino->setX(x);
        return dino;
    }

    // Since the last call; in one list with the calls to the Java side, so that their order shows.
    std::vector<std::string> takeReports() { return std::exchange(activity.calls, {}); }

    static std::string animationOf(const engine::Node* actor, int track = 0) {
        return std::string(actor->childOfType<engine::Skeleton>()->animation(track));
    }

    bool waitForReport() {
        return waitUntil([this] { return !activity.calls.empty(); }, 5);
    }

    engine::Node* map;
    Role* hunter;
    std::vector<Dino*> living;

private:
    void note(std::string report) { activity.calls.push_back(std::move(report)); }

    void set_gold_num(int gold) override { note(engine::format("gold %d", gold)); }
    void change_bullets_num(WEAPON_TYPE gun, int spent) override {
        note(engine::format("gun %d spent %d", gun, spent));
    }
    void set_user_blood_num(int blood) override { note(engine::format("blood %d", blood)); }
    void cold_steel_weapon_used_done() override { note("swing done"); }
    void role_dead() override { note("dead"); }
    bool isGameCompleted() override { return false; }
    void game_buy_bullet_dlg_user_denied(WEAPON_TYPE) override {}
    void addGift(engine::Vec2) override { note("gift"); }
    void dino_dead(const WEAPON_TYPE& weapon, bool byColdSteel, const DINO_TYPE&) override {
        note(engine::format("killed by %d%s", weapon, byColdSteel ? ", melee" : ""));
    }
};
