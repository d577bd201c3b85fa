// One dinosaur. Once it is on the game map it acts alone: it comes in from an edge of the screen,
// chases the hunter and bites; when it is killed it reports, falls and removes itself.
//
// Dino.cpp holds its life; DinoDamage.cpp its wounds and its death.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "level/Delegates.h"

class Role;

enum DinoShowType : int { DINO_JUMPS_IN, DINO_WALKS_IN, DINO_RUNS_IN };

struct DinoInfo {
    int bloodNum = 0;
    int attackForce = 0;  // the damage of one bite
    DinoShowType dinoShowType = DINO_WALKS_IN;
    DINO_TYPE dinoType = DINO_BAOLONG;
    bool dinoShowInScreenType = true;  // from the right edge; otherwise from the left
    Role* pRole = nullptr;
    int deadGold = 0;
    float startY = 0;  // the ground line
};

class Dino : public engine::Sprite {
public:
    static engine::Handle<Dino> createdDino(const DinoInfo& info) {
        return engine::make<Dino>(info);
    }
    // Reads the three skeletons, so that no frame of a fight has to.
    static void preload_skeletons();

    explicit Dino(const DinoInfo& info);

    DinoDelegate* getDinoDelegate() const { return m_pDinoDelegate; }
    void setDinoDelegate(DinoDelegate* delegate) { m_pDinoDelegate = delegate; }
    int getDinoBloodNum() const { return m_info.bloodNum; }
    void setDinoBloodNum(int blood) { m_info.bloodNum = blood; }
    FACE_DIRECTION getDinoFaceDirection() const { return m_face; }
    // From its centre to the hunter's, along the ground.
    float getAttackDistance() const;

    // The hunter calls these in this order, the last two after a killing hit. A dinosaur that is
    // still jumping in cannot be hit.
    void get_damaged(int damage, bool byGun);
    bool isDinoDead() const { return b_isDead; }
    int getDinoDeadGold() const { return m_info.deadGold; }
    void dino_dead_logic(const WEAPON_TYPE& weapon, bool byColdSteel);

protected:
    void onEnter() override;

private:
    void initlize_dion_anim();
    void init_dino();
    void face(FACE_DIRECTION direction);
    void setDinoFlipX(bool facesRight) { setScaleX(facesRight ? -1 : 1); }
    void play_once(const char* animation, std::function<void()> onComplete);

    void enter_screen_logic();
    void dino_jump_into_screen_logic();
    void start_chasing();
    void dino_run_walk_anim();
    void update_movement(float);
    bool isRoleWithinReach() const;
    void attack_logic() { dino_run_attack_anim(); }
    void dino_run_attack_anim() {
        play_once("attack", [this] { dino_attack_anim_callback(); });
    }
    void dino_attack_anim_callback() { attack_callback(); }
    void attack_callback();

    void dino_run_hurt_anim() {
        play_once("hit", [this] { dino_hurt_anim_callback(); });
    }
    void dino_hurt_anim_callback();
    void flash(const char* frame, engine::Vec2 position);
    void attack_back_logic();
    void dino_run_blood_anim();
    // `spread`, from 0 to 29, varies the drops' flight.
    void throw_blood(int variant, float spread);
    void blood_action_1(float spread) { throw_blood(0, spread); }
    void blood_action_2(float spread) { throw_blood(1, spread); }
    void blood_action_3(float spread) { throw_blood(2, spread); }
    void dino_run_dead_anim();
    void dino_dead_anim_callback();
    void dino_dead_anim_commplete_callback();

    DinoInfo m_info;  // its blood is what is left
    FACE_DIRECTION m_face = FACE_LEFT;
    bool b_isEntered = false, b_isAttacking = false, b_isHurting = false, b_isDead = false;
    DinoDelegate* m_pDinoDelegate = nullptr;
    engine::Skeleton* m_pSkeleton = nullptr;
    engine::Sprite* m_pShadow = nullptr;
};
