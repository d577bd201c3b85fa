// The hunter's guns and his swing.

#include <algorithm>
#include <cmath>

#include "actors/Dino.h"
#include "actors/Role.h"
#include "actors/WeaponManager.h"
#include "core/GameHelper.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {

constexpr float kAutomaticFireInterval = 0.13f;  // seconds
constexpr float kSwingTimeScale = 1.3f;
constexpr float kSwingReach = 300;  // pixels, from centre to centre

// One row for each gun, picked by its WEAPON_TYPE value, so the rows below must keep the enum's
// order.
struct GunLooks {
    bool isAutomatic;
    const char *sound, *shellFrame;
    // The flash's centre: in flash widths ahead of the hunter's box, and as a share of his height.
    // The muzzles in art/hunter/poses.py are placed to match.
    Vec2 flashStanding, flashRunning;
};

// clang-format off
constexpr std::array<GunLooks, 4> kGunLooks{{
    {false, shouqiang_effect,      "other_shell.png", {0.80f, 0.50f}, {0.80f, 0.50f}},
    {false, penzi_effect,          "penzi_shell.png", {0.90f, 0.34f}, {0.90f, 0.34f}},
    {true,  chongfengqiang_effect, "other_shell.png", {0.90f, 0.48f}, {0.92f, 0.52f}},
    {true,  jiguanqiang_effect,    "other_shell.png", {0.74f, 0.30f}, {0.82f, 0.35f}},
}};
// clang-format on

const GunLooks& looks_of(WEAPON_TYPE gun) {
    // What is no gun gets the shouqiang's row, which keeps the index inside the table.
    return kGunLooks[is_gun(gun) ? gun : WEAPON_SHOUQIANG];
}

Vec2 flash_place(WEAPON_TYPE gun, bool isRunning) {
    return isRunning ? looks_of(gun).flashRunning : looks_of(gun).flashStanding;
}

}  // namespace

bool Role::hasAutomaticGun() const { return looks_of(m_gun).isAutomatic; }

// --- Guns.

void Role::shoot_gun_logic() {
    // Set before the animation is chosen, since show_role_move_logic reads it to pick an automatic
    // gun's shooting loop.
    b_isShootingWeapon = true;
    show_role_shoot_anim();
    gun_damage_dino_logic();
    // That shot may have been the last, and the scene may have stopped the fire already.
    if (b_isShootingWeapon && hasAutomaticGun()) {
        every<&Role::running_fire_schedule>(kAutomaticFireInterval);
    }
}

void Role::stop_shoot_gun_logic() {
    b_isShootingWeapon = false;
    m_pGunFire->setVisible(false);
    cancel<&Role::running_fire_schedule>();
    // With the other guns the shot plays to its end, and its own callback brings back the gait; a
    // new loop here would cut it short.
    if (hasAutomaticGun()) show_role_move_logic();
}

void Role::show_role_shoot_anim() {
    switch (m_gun) {
        case WEAPON_SHOUQIANG: return show_role_shoot_shouqiang_anim_logic();
        case WEAPON_PENZI: return show_role_shoot_penzi_anim_logic();
        case WEAPON_CHONGFENGQIANG: return show_role_shoot_chongfengqiang_anim_logic();
        case WEAPON_JIGUANQIANG: return show_role_shoot_jiguanqiang_anim_logic();
        case WEAPON_COLD_STEEL: return;
    }
}

void Role::show_role_shoot_shouqiang_anim_logic() {
    b_isShootShouqiang = true;
    play_single_shot(&Role::shoot_shouqiang_bullet_anim_callback);
}

void Role::show_role_shoot_penzi_anim_logic() {
    b_isShootPenzi = true;
    play_single_shot(&Role::shoot_penzi_bullet_anim_callback);
}

void Role::play_single_shot(void (Role::*onEnd)()) {
    m_pSkeleton->clearTracks();
    // It listens for the end and not for completion, so the shot's flag is cleared even when
    // another animation cuts in. The swing does the opposite.
    m_pSkeleton->play(kBodyTrack, m_animationTools.getRoleStandShootAninName(m_gun),
                      {.end = [this, onEnd] { (this->*onEnd)(); }});
}

// A shot also ends when another animation replaces it, so what follows waits for the next frame.
void Role::shoot_shouqiang_bullet_anim_callback() {
    logDebug("====手枪射击完成=====");
    once<&Role::shoot_shouqiang_delay_schedule>(0);
}

void Role::shoot_penzi_bullet_anim_callback() {
    logDebug("====喷子射击完成=====");
    once<&Role::shoot_penzi_delay_schedule>(0);
}

void Role::shoot_shouqiang_delay_schedule(float) {
    b_isShootShouqiang = false;
    show_role_move_logic();
}

void Role::shoot_penzi_delay_schedule(float) {
    b_isShootPenzi = false;
    show_role_move_logic();
}

void Role::gun_damage_dino_logic() {
    // The repeating timer is not stopped here; a tick that comes while he is indoors passes
    // without sound, bullet or damage.
    if (isIndoors()) return;
    playGunEffectByWeaponType();
    show_gun_fire();
    // Reported before the search for targets, so a miss costs a bullet too.
    report(&GameDeleagate::change_bullets_num, m_gun, 1);

    std::vector<Dino*> targets;
    setWeaponCaneAttackDinosVSByRoleFaceDirection(targets);
    bullet_shell_fly_logic();
    if (targets.empty()) return;

    // One shot hits the nearest target alone, however many stand in line.
    Dino& nearest = *targets.front();
    nearest.get_damaged(WeaponManager::getInstance()->getDamageValueByType(m_gun), true);
    if (nearest.isDinoDead()) collect_kill(nearest, m_gun);
}

void Role::playGunEffectByWeaponType() const { play_effect(looks_of(m_gun).sound); }

void Role::show_gun_fire() {
    const float across = sign_of(m_face);
    m_pGunFire->stopActions();
    // The last flash shrank to a height of 0, so the full scale has to be restored before this one
    // can be seen.
    m_pGunFire->setScale({across, 1});
    m_pGunFire->setFlipped(m_face == FACE_LEFT);
    m_pGunFire->setPosition({getGunFirePosX(), getGunFirePosY()});
    m_pGunFire->setVisible(true);
    // The flash closes to nothing in a tenth of a second and needs no hiding afterwards.
    m_pGunFire->run(scaleTo(0.1f, Vec2{across, 0}));
}

float Role::getGunFirePosX() const {
    // In his own coordinates, which are mirrored when he turns, so one sum serves both directions.
    // A flash 50 wide at a share of 0.80 is centred at 120 + 40 = 160.
    return width() + m_pGunFire->width() * flash_place(m_gun, b_isRunning).x;
}

float Role::getGunFirePosY() const { return height() * flash_place(m_gun, b_isRunning).y; }

void Role::bullet_shell_fly_logic() {
    if (!parent()) return;
    const Rect box = bounds();
    const float top = std::trunc(box.top() + 20);
    // Against his face: at x 500, behind(50) is 450 when he faces right and 550 when he faces
    // left.
    const auto behind = [this](float distance) { return x() - distance * sign_of(m_face); };

    // A child of the map and not of him, so the shell does not follow when he walks on or turns.
    Sprite* shell =
        parent()->addAt(Sprite::fromFrame(looks_of(m_gun).shellFrame), box.centre(), zOrder());
    shell->setScale(0.5f);
    shell->run(
        sequence(bezierTo(0.5f, {{behind(50), top}, {behind(70), top - 80}, {behind(100), y()}}),
                 jumpTo(1.0f, {std::trunc(behind(250)), box.bottom()}, 10, 3), removeSelf()));
    // Two turns alongside the flight, lasting as long as its 0.5 and 1.0 seconds together.
    shell->run(rotateTo(1.5f, 720));
}

bool Role::isInFront(const Dino& dino) const {
    // A dinosaur at exactly his x is in front of him on neither side.
    return m_face == FACE_RIGHT ? dino.x() > x() : dino.x() < x();
}

void Role::setWeaponCaneAttackDinosVSByRoleFaceDirection(std::vector<Dino*>& targets) const {
    if (!m_pDinoVS) return;
    const Rect screen = getVisibleMapArea();
    for (Dino* dino : *m_pDinoVS) {
        const Rect box = dino->bounds();
        logDebug("Dino x:%f", dino->x());
        logDebug("Role x:%f", x());
        logDebug("dino->getBoundingBox().getMinX() - getPositionX() = %f", box.left() - x());
        logDebug("screenLeftX :%f", screen.left());
        logDebug("screenRightX :%f", screen.right());
        logDebug("getPositionX :%f", x());
        // The box's near edge decides, so one that is only partly in view can be hit. Just the
        // edge he faces is tested; isInFront rules out those behind him.
        const bool isOnScreen =
            m_face == FACE_RIGHT ? box.left() <= screen.right() : box.right() >= screen.left();
        if (isOnScreen && isInFront(*dino)) targets.push_back(dino);
    }
    // The caller takes the front as the nearest; at equal distances the order of the scene's list
    // stands.
    std::ranges::stable_sort(targets, {},
                             [this](const Dino* dino) { return std::abs(dino->x() - x()); });
}

void Role::collect_kill(Dino& dino, WEAPON_TYPE weapon) {
    const bool byColdSteel = weapon == WEAPON_COLD_STEEL;
    const int gold = dino.getDinoDeadGold();
    // He leaves the list of the living before the scene hears of the gold. The list exists here,
    // since the targets were taken from it.
    std::erase(*m_pDinoVS, &dino);
    report(&GameDeleagate::set_gold_num, gold);
    // Only the guns' gold counts for the tasks.
    if (!byColdSteel) {
        TaskManager::getInstance()->setGold(gold);
        TaskManager::getInstance()->setNowLevelGetGold(gold);
    }
    dino.dino_dead_logic(weapon, byColdSteel);
}

// --- The swing.

void Role::shoot_cold_steel_logic() {
    if (b_isDead) return;
    // Keeps show_role_move_logic from replacing the swing when he runs, stops or changes guns.
    b_isSwinging = true;
    const bool hasHook = settings().getBool(StoredKey::kHookOwned);
    // It waits for completion, so a swing that his death cuts short does no damage.
    m_pSkeleton->play(kBodyTrack, m_animationTools.getColdSteedAniName(hasHook),
                      {.complete = [this] { once<&Role::shoot_cold_steel_delay>(0); }});
    m_pSkeleton->setTimeScale(kSwingTimeScale);
}

void Role::shoot_cold_steel_delay(float) {
    // Cleared before the call below, which does nothing while a swing is marked.
    b_isSwinging = false;
    m_pSkeleton->setTimeScale(1);
    show_role_move_logic();
    if (!hasDelegate()) return;
    cold_steel_damage_dino_logic();
    m_pGameDeleagate->cold_steel_weapon_used_done();
}

// Unlike the guns' search, this one goes by the dinosaur's x and not its box, and adds the limit
// of reach. It does not sort, because the swing hits all the targets.
void Role::setColdCanAttackDinosVSByRoleFaceDirection(std::vector<Dino*>& targets) const {
    if (!m_pDinoVS) return;
    const Rect screen = getVisibleMapArea();
    const bool facesRight = m_face == FACE_RIGHT;
    for (Dino* dino : *m_pDinoVS) {
        const bool isOnScreen =
            facesRight ? dino->x() <= screen.right() : dino->x() >= screen.left();
        if (isOnScreen && isInFront(*dino) && dino->getAttackDistance() <= kSwingReach) {
            logDebug(" ******人物脸朝%s+++ 获取一个可以攻击的恐龙", facesRight ? "右" : "左");
            targets.push_back(dino);
        }
    }
}

void Role::cold_steel_damage_dino_logic() {
    std::vector<Dino*> targets;
    setColdCanAttackDinosVSByRoleFaceDirection(targets);
    const int damage = WeaponManager::getInstance()->getColdSteelDamageValue();
    for (Dino* dino : targets) dino->get_damaged(damage, false);
    // Kills are collected after all the blows have landed. The targets are a list of their own, so
    // collect_kill can erase from the scene's list during the loop.
    for (Dino* dino : targets) {
        if (dino->isDinoDead()) collect_kill(*dino, WEAPON_COLD_STEEL);
    }
}
