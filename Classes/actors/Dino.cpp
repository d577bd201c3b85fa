/*
 * Builds a dinosaur just outside the visible map, brings it in and then moves it by a step per
 * frame. A step either walks towards the hunter or, when their boxes meet, starts the attack
 * animation, whose end decides whether the bite lands and whether another follows. While
 * b_isAttacking or b_isHurting is set the step does nothing, so whatever sets one of these flags
 * must see to it that it is cleared, or the dinosaur stands still for good.
 */
#include "actors/Dino.h"

#include <cmath>

#include "actors/Role.h"
#include "core/GameHelper.h"
#include "core/Random.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr Size kSize{250, 220};

struct DinoKind {
    SkeletonFiles skeleton;
    float speed;  // pixels per frame
    float walkTimeScale;
    // One of the two is drawn on entering; a kind with a single roar lists it twice.
    const char* roars[2];
};

// clang-format off
constexpr std::array<DinoKind, 3> kKinds{{
    {{"anim/dinos/dinoblue.json",  "anim/dinos/dinoblue.atlas"},  3, 1.0f, {dino_show_effect1, dino_show_effect2}},
    {{"anim/dinos/dinobrown.json", "anim/dinos/dinobrown.atlas"}, 4, 2.0f, {dino_show_effect1, dino_show_effect2}},
    {{"anim/dinos/dinogreen.json", "anim/dinos/dinogreen.atlas"}, 2, 0.6f, {dino_show_effect3, dino_show_effect3}},
}};
// clang-format on

const DinoKind& kind_of(DINO_TYPE type) {
    // A value outside the enum gets the sulong's row, so the index stays within the table.
    return kKinds[type == DINO_BAOLONG || type == DINO_BAWANGLONG ? type : DINO_SULONG];
}

}  // namespace

void Dino::preload_skeletons() {
    for (const DinoKind& kind : kKinds) Skeleton::preload(kind.skeleton);
}

Dino::Dino(const DinoInfo& info) : m_info(info) {
    setSize(kSize);
    initlize_dion_anim();
    init_dino();
}

void Dino::initlize_dion_anim() {
    m_pSkeleton =
        addAt(Skeleton::create(kind_of(m_info.dinoType).skeleton), kSize.at(0.5f, 0.25f), 1);
    m_pShadow = addAt(Sprite::fromFrame("shadow.png"), kSize.at(0.6f, 0.25f));
}

void Dino::init_dino() {
    const Rect screen = m_info.pRole ? m_info.pRole->getVisibleMapArea() : Rect{};
    const bool isFromRight = m_info.dinoShowInScreenType;
    // With a width of 250 it starts 125 past the right edge or 250 before the left one. The size
    // must be set before this.
    setPosition({isFromRight ? screen.right() + width() / 2 : screen.left() - width(),
                 m_info.startY + height() / 4});
    face(isFromRight ? FACE_LEFT : FACE_RIGHT);
}

void Dino::face(FACE_DIRECTION direction) {
    m_face = direction;
    // The skeleton is drawn facing left, so facing right is the mirrored state.
    setDinoFlipX(direction == FACE_RIGHT);
}

void Dino::play_once(const char* animation, std::function<void()> onComplete) {
    m_pSkeleton->play(0, animation, {.complete = std::move(onComplete)});
    // The walk leaves its own time scale behind, 2 for a sulong, which would otherwise speed up
    // this animation too.
    m_pSkeleton->setTimeScale(1);
}

float Dino::getAttackDistance() const {
    return m_info.pRole ? std::abs(bounds().midX() - m_info.pRole->bounds().midX()) : 0;
}

// --- Coming in.

void Dino::onEnter() {
    Sprite::onEnter();
    enter_screen_logic();
}

void Dino::enter_screen_logic() {
    play_effect(kind_of(m_info.dinoType).roars[Random::draw(2)]);
    dino_run_walk_anim();
    switch (m_info.dinoShowType) {
        case DINO_JUMPS_IN: return dino_jump_into_screen_logic();
        case DINO_WALKS_IN:
        case DINO_RUNS_IN: return start_chasing();
    }
}

void Dino::dino_jump_into_screen_logic() {
    logDebug("开始跳跃");
    m_pShadow->setVisible(false);
    const float ahead = sign_of(m_face);
    const auto landed = [this] {
        logDebug("跳跃成功,开始位置移动");
        m_pShadow->setVisible(true);
        start_chasing();
    };
    // The leap covers 140 pixels in 0.4 seconds and ends at the height where it began. Only its
    // end calls start_chasing, which sets b_isEntered.
    run(sequence(bezierBy(0.4f, {{70 * ahead, 130}, {70 * ahead, 80}, {140 * ahead, 0}}),
                 call(landed)));
}

void Dino::start_chasing() {
    b_isEntered = true;
    // Without a hunter no step is ever scheduled, which is why update_movement and the bite it
    // leads to can use pRole unchecked.
    if (verify(m_info.pRole, "不能为空")) everyFrame<&Dino::update_movement>();
}

void Dino::dino_run_walk_anim() {
    if (!verify(m_pSkeleton, "恐龙动画工具类不能为空")) return;
    m_pSkeleton->loop(0, "walk");
    m_pSkeleton->setTimeScale(kind_of(m_info.dinoType).walkTimeScale);
}

// --- The chase and the bite.

bool Dino::isRoleWithinReach() const {
    // This is not about distance: it tells whether he may be chased or bitten at all.
    const Role& role = *m_info.pRole;
    return !role.getIsDead() && !role.getIsEnterHouse() && !role.getIsRoleEnterCompleteZone();
}

void Dino::update_movement(float) {
    if (b_isAttacking || b_isHurting) return;

    // With nobody to chase, it walks straight on.
    if (isRoleWithinReach() && !m_info.pRole->getIsShowingEnterOrLeavingDoorAinm()) {
        const Rect box = bounds(), prey = m_info.pRole->bounds();
        if (box.intersects(prey)) {
            b_isAttacking = true;
            attack_logic();
            return;
        }
        // It waits there. Stepping on would carry it out of line with him, then turn it back, over
        // and over.
        if (prey.left() < box.right() && prey.right() > box.left()) return;  // above or below it
        face(prey.left() >= box.right() ? FACE_RIGHT : FACE_LEFT);
    }
    // The step is counted per frame, not per second: a sulong facing left moves by 4 * -1 = -4
    // each time.
    setX(x() + kind_of(m_info.dinoType).speed * sign_of(m_face));
}

// Runs when the attack animation ends, so the hunter escapes the bite if he gets clear before
// then.
void Dino::attack_callback() {
    const Rect box = bounds(), prey = m_info.pRole->bounds();
    if (!box.intersects(prey) || !isRoleWithinReach()) {
        b_isAttacking = false;
        dino_run_walk_anim();
        return;
    }
    logDebug("===人物被攻击了===");
    face(prey.midX() >= box.midX() ? FACE_RIGHT : FACE_LEFT);
    m_info.pRole->getDamaged(m_info.attackForce, m_face);
    // b_isAttacking stays set, so bite follows bite with no walking in between until he is out of
    // reach.
    dino_run_attack_anim();
}
