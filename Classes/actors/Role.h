// The hunter: a child of the game map that turns, animates, shoots, swings and takes bites, and
// reports to the scene. The scene does the walking, and decides when he may act.
//
// Role.cpp holds his looks, health and houses; RoleWeapons.cpp his guns and the swing.
#pragma once

#include <vector>

#include "actors/RoleAnimationTools.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "level/Delegates.h"

class Dino;
class Door;

struct RoleInitInfo {
    float groundY = 0;
    FACE_DIRECTION startFaceDirection = FACE_RIGHT;
    GameDeleagate* pGameDeleagate = nullptr;
};

class Role : public engine::Sprite {
public:
    static engine::Handle<Role> createRoleByInitInfo(const RoleInitInfo& info) {
        return engine::make<Role>(info);
    }
    explicit Role(const RoleInitInfo& info);

    // --- Moving.

    // He runs in with this gun.
    void init_role_start_weapon_type(WEAPON_TYPE gun);
    void complete_role_enter_screen_anim();
    void show_role_run_anim_when_enter_complete_zone() { role_run_logic(); }
    void role_run_logic();
    void role_stop_run_logic();
    void switch_guns(WEAPON_TYPE gun);
    // Loops the animation that suits his gun and gait. A swing or his death plays on instead: the
    // scene is waiting for their ends.
    void show_role_move_logic();

    // --- Fighting.

    // One shot at once; an automatic gun then repeats until it is stopped.
    void shoot_gun_logic();
    void stop_shoot_gun_logic();
    // The damage lands when the swing has played through.
    void shoot_cold_steel_logic();

    // He stands still for a shot of these two.
    bool getIsRoleShootShouqiang() const { return b_isShootShouqiang; }
    bool getIsRoleShootPenzi() const { return b_isShootPenzi; }
    bool getRoleIsShootGuns() const {
        return b_isShootShouqiang || b_isShootPenzi || b_isShootingWeapon;
    }

    // --- Health.

    void getDamaged(int attackForce, FACE_DIRECTION push);
    void add_blood_num(int blood);
    int getRoleCurrentBlood() const { return i_blood; }
    // A bought resurrection protects him for longer than a spare life.
    void role_reborn(bool isBought);

    // --- Houses. The door sets his flags.

    void enter_door_event(engine::Vec2 doorway);
    void leave_door_event();

    // --- State.

    FACE_DIRECTION getRoleFaceDirection() const { return m_face; }
    // Also turns him.
    void setRoleFaceDirection(FACE_DIRECTION face);
    FACE_DIRECTION getRolePrevFaceDirection() const { return m_prevFace; }
    void setRolePrevFaceDirection(FACE_DIRECTION face) { m_prevFace = face; }
    GameDeleagate* getGameDeleagate() const { return m_pGameDeleagate; }
    void setGameDeleagate(GameDeleagate* delegate) { m_pGameDeleagate = delegate; }
    // The scene's list of living dinosaurs, from which he removes those that he kills.
    std::vector<Dino*>* getDinoVS() const { return m_pDinoVS; }
    void setDinoVS(std::vector<Dino*>* dinos) { m_pDinoVS = dinos; }
    bool getInvincible() const { return b_isInvincible; }
    void setInvincible(bool is) { b_isInvincible = is; }
    bool getIsDead() const { return b_isDead; }
    void setIsDead(bool is) { b_isDead = is; }
    bool getIsEnterHouse() const { return b_isEnterHouse; }
    void setIsEnterHouse(bool is) { b_isEnterHouse = is; }
    bool getIsRoleEnterCompleteZone() const { return b_isEnterCompleteZone; }
    void setIsRoleEnterCompleteZone(bool is) { b_isEnterCompleteZone = is; }
    bool getIsShowingEnterOrLeavingDoorAinm() const { return b_isShowingDoorAnim; }
    void setIsShowingEnterOrLeavingDoorAinm(bool is) { b_isShowingDoorAnim = is; }
    Door* getRoleStayDoor() const { return m_pStayDoor; }
    void setRoleStayDoor(Door* door) { m_pStayDoor = door; }
    bool getRoleIsRunning() const { return b_isRunning; }
    void setRoleIsRunning(bool is) { b_isRunning = is; }
    bool getRoleIsShootingWeapon() const { return b_isShootingWeapon; }
    void setRoleIsShootingWeapon(bool is) { b_isShootingWeapon = is; }

    // In a house, or on his way through its door.
    bool isIndoors() const { return b_isEnterHouse || b_isShowingDoorAnim; }
    // The part of the map that is on the screen.
    engine::Rect getVisibleMapArea() const;

private:
    static constexpr int kBodyTrack = 0, kHurtTrack = 1, kHeldGunTrack = 2;

    // The delegate; a missing one is logged, and the report skipped.
    template <class Report, class... Arguments>
    void report(Report operation, Arguments... arguments) const {
        if (hasDelegate()) (m_pGameDeleagate->*operation)(arguments...);
    }
    bool hasDelegate() const;

    void reset_animations();
    void role_hit_back(FACE_DIRECTION push);
    void role_do_invincible(float seconds);
    void schedule_4_invincible(float);
    void role_dead_logic();
    void show_dead_animation_callback();

    bool hasAutomaticGun() const;
    void show_role_shoot_anim();
    void show_role_shoot_shouqiang_anim_logic();
    void show_role_shoot_penzi_anim_logic();
    void show_role_shoot_chongfengqiang_anim_logic() { show_role_move_logic(); }
    void show_role_shoot_jiguanqiang_anim_logic() { show_role_move_logic(); }
    void play_single_shot(void (Role::*onEnd)());
    void shoot_shouqiang_bullet_anim_callback();
    void shoot_penzi_bullet_anim_callback();
    void shoot_shouqiang_delay_schedule(float);
    void shoot_penzi_delay_schedule(float);
    void running_fire_schedule(float) { gun_damage_dino_logic(); }
    void gun_damage_dino_logic();
    void playGunEffectByWeaponType() const;
    void show_gun_fire();
    float getGunFirePosX() const;
    float getGunFirePosY() const;
    void bullet_shell_fly_logic();
    void shoot_cold_steel_delay(float);
    void cold_steel_damage_dino_logic();
    bool isInFront(const Dino& dino) const;
    // Both fill the list with targets; the gun's has the nearest first.
    void setWeaponCaneAttackDinosVSByRoleFaceDirection(std::vector<Dino*>& targets) const;
    void setColdCanAttackDinosVSByRoleFaceDirection(std::vector<Dino*>& targets) const;
    void collect_kill(Dino& dino, WEAPON_TYPE weapon);

    float f_groundY;
    FACE_DIRECTION m_face = FACE_RIGHT, m_prevFace;
    GameDeleagate* m_pGameDeleagate;
    std::vector<Dino*>* m_pDinoVS = nullptr;
    Door* m_pStayDoor = nullptr;
    WEAPON_TYPE m_gun = WEAPON_SHOUQIANG;
    int i_blood;

    bool b_isInvincible = false, b_isDead = false;
    bool b_isEnterHouse = false, b_isShowingDoorAnim = false, b_isEnterCompleteZone = false;
    bool b_isRunning = false, b_isShootingWeapon = false;
    bool b_isShootShouqiang = false, b_isShootPenzi = false, b_isSwinging = false;

    RoleAnimationTools m_animationTools;
    engine::Skeleton* m_pSkeleton = nullptr;
    engine::Sprite* m_pShadow = nullptr;
    engine::Sprite* m_pGunFire = nullptr;
};
