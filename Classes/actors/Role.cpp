/*
 * Builds the hunter's sprites and runs his gait, health and steps through doors. Changes of gait
 * or gun set their state first and then call show_role_move_logic, which picks the loop to suit. A
 * bite goes through getDamaged and ends either in a knock-back with a second of invincibility, or
 * in the fall, after which the scene is told. role_reborn then clears what the death left behind.
 */
#include "actors/Role.h"

#include <algorithm>
#include <cmath>

#include "actors/RoleDataManager.h"
#include "core/GameHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {

constexpr SkeletonFiles kSkeleton{"anim/role/Role.json", "anim/role/Role.atlas"};
constexpr Size kSize{120, 190};
constexpr Vec2 kFeet = kSize.at(0.5f, 0);

constexpr float kKnockBack = 30;      // pixels
constexpr float kStepSeconds = 0.1f;  // a knock-back, or the step through a door

// Seconds of invincibility.
constexpr float kAfterBite = 1, kAfterSpareLife = 3, kAfterResurrection = 10;

// A save of an older game may hold a killing bite's blood without the note that he is dying.
int starting_blood() {
    RoleDataManager data;
    if (data.getUserBlood() < 1) data.setUserBlood(kFullBlood);
    return data.getUserBlood();
}

}  // namespace

Role::Role(const RoleInitInfo& info)
    : f_groundY(info.groundY),
      m_prevFace(info.startFaceDirection),
      m_pGameDeleagate(info.pGameDeleagate),
      i_blood(starting_blood()) {
    setAnchor(anchors::kBottom);
    setSize(kSize);
    reset_animations();
    m_pShadow = addAt(Sprite::fromFrame("shadow.png"), kFeet);
    setRoleFaceDirection(info.startFaceDirection);

    m_pGunFire = add(Sprite::fromFrame("gun_effect.png"), 1);
    m_pGunFire->setPosition({width() + 0.6f * m_pGunFire->width(), height() / 2});
    m_pGunFire->setVisible(false);
}

void Role::reset_animations() {
    // The constructor has none to remove; at a rebirth the old one must go, or two would be drawn.
    if (m_pSkeleton) m_pSkeleton->removeFromParent();
    m_pSkeleton = addAt(Skeleton::create(kSkeleton), kFeet, 1);
}

bool Role::hasDelegate() const { return verify(m_pGameDeleagate, "游戏代理不能为空"); }

Rect Role::getVisibleMapArea() const {
    const Size window = windowSize();
    // The map moves left as he advances: with its x at -300, the visible part starts at 300.
    return {parent() ? std::abs(parent()->x()) : 0, 0, window.width, window.height};
}

void Role::setRoleFaceDirection(FACE_DIRECTION face) {
    m_face = face;
    // Other directions are remembered but leave the drawing as it was.
    if (face == FACE_LEFT || face == FACE_RIGHT) setScaleX(sign_of(face));
}

// --- Moving.

void Role::init_role_start_weapon_type(WEAPON_TYPE gun) {
    m_gun = gun;
    m_pSkeleton->loop(kBodyTrack, m_animationTools.getRoleRunWeaponAnimName(m_gun));
}

void Role::complete_role_enter_screen_anim() {
    m_pSkeleton->loop(kBodyTrack, m_animationTools.getRoleStandWeaponAnimName(m_gun));
}

void Role::role_run_logic() {
    b_isRunning = true;
    show_role_move_logic();
}

void Role::role_stop_run_logic() {
    b_isRunning = false;
    show_role_move_logic();
}

void Role::switch_guns(WEAPON_TYPE gun) {
    m_gun = gun;
    show_role_move_logic();
}

void Role::show_role_move_logic() {
    if (b_isSwinging || b_isDead) return;
    // Only an automatic gun loops its shot; the others play theirs once, through play_single_shot.
    m_pSkeleton->loop(kBodyTrack, b_isShootingWeapon && hasAutomaticGun()
                                      ? m_animationTools.getShootAnimName(m_gun, b_isRunning)
                                      : m_animationTools.getRoleAnimNameByWeaponTypeAndRunningState(
                                            m_gun, b_isRunning));
}

// --- Health.

void Role::getDamaged(int attackForce, FACE_DIRECTION push) {
    if (b_isDead || b_isInvincible) return;
    i_blood -= attackForce;
    // Not cut off at 0: with 10 left, a bite of 30 reports -20.
    report(&GameDeleagate::set_user_blood_num, i_blood);
    if (i_blood < 1) {
        // Set before the fall starts, so that further bites are ignored and no change of gait
        // replaces it.
        b_isDead = true;
        logDebug("============人物死亡=========");
        role_dead_logic();
        return;
    }
    role_hit_back(push);
    play_effect(rolehurt_effect);
    m_pSkeleton->queue(kHurtTrack, m_animationTools.getHurtAnimName(m_gun));
    role_do_invincible(kAfterBite);
}

void Role::role_hit_back(FACE_DIRECTION push) {
    // Half his width stays inside the map: 120 wide and at 80, a push to the left aims at 50 and
    // stops at 60.
    float target = std::max(std::trunc(x() + kKnockBack * sign_of(push)), width() / 2);
    if (parent()) target = std::min(target, parent()->width() - width() / 2);
    // To the ground line, since a bite can catch him still stepping down from a door.
    run(moveTo(kStepSeconds, {target, f_groundY}));
}

void Role::add_blood_num(int blood) {
    i_blood = std::min(i_blood + blood, kFullBlood);
    report(&GameDeleagate::set_user_blood_num, i_blood);
}

void Role::role_do_invincible(float seconds) {
    b_isInvincible = true;
    once<&Role::schedule_4_invincible>(seconds);
}

void Role::schedule_4_invincible(float) { b_isInvincible = false; }

void Role::role_dead_logic() {
    play_effect(roledie_effect);
    // In this order: a shot that is cut short sets a timer.
    m_pSkeleton->clearTracks();
    // This also drops the automatic fire and a swing's pending damage.
    cancelTimers();

    // A death in mid-swing would otherwise play at the swing's faster pace.
    m_pSkeleton->setTimeScale(1);
    const auto fallen = [this] {
        run(sequence(delay(0.1f), call([this] { show_dead_animation_callback(); })));
    };
    m_pSkeleton->play(kBodyTrack, m_animationTools.getDeadAnimName(), {.complete = fallen});
    // He falls the same way with any gun, and keeps his own in his hand.
    m_pSkeleton->loop(kHeldGunTrack, m_animationTools.getHeldGunAnimName(m_gun));
}

void Role::show_dead_animation_callback() { report(&GameDeleagate::role_dead); }

void Role::role_reborn(bool isBought) {
    m_pSkeleton->clearTracks();
    reset_animations();
    b_isDead = false;
    i_blood = kFullBlood;
    report(&GameDeleagate::set_user_blood_num, i_blood);
    // The timers that clear these were cancelled at his death; a swing still marked as going on
    // would block show_role_move_logic below.
    b_isSwinging = b_isShootingWeapon = b_isRunning = b_isShootPenzi = b_isShootShouqiang = false;
    // A swing that his death cut short never reported its end.
    report(&GameDeleagate::cold_steel_weapon_used_done);
    role_do_invincible(isBought ? kAfterResurrection : kAfterSpareLife);
    show_role_move_logic();
}

// --- Houses.

void Role::enter_door_event(Vec2 doorway) {
    TaskManager::getInstance()->setInHouse();
    // The shadow is his child and would rise with him from the ground to the doorway.
    m_pShadow->setVisible(false);
    run(sequence(moveTo(kStepSeconds, doorway), call([this] { setVisible(false); })));
}

void Role::leave_door_event() {
    setVisible(true);
    // If he is still stepping in, the end of that step would hide him again.
    stopActions();
    run(sequence(moveTo(kStepSeconds, {x(), f_groundY}),
                 call([this] { m_pShadow->setVisible(true); })));
}
