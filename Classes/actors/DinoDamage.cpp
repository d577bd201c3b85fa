// A dinosaur's wounds, its blood and its death.

#include <cmath>

#include "actors/Dino.h"
#include "core/GameHelper.h"
#include "core/HelperFunction.h"
#include "core/Random.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// Lets a new hit find and stop the push that is still running.
constexpr int kKnockBackTag = 112;
constexpr float kKnockBack = 60;  // pixels
constexpr float kStainSeconds = 3, kCorpseSeconds = 1;

struct BloodDrop {
    int zOrder;
    Bezier flight;  // offsets from the wound
    float degrees;
};

struct BloodSpray {
    // The turn may end before the flight does; the drop becomes a stain when both are over.
    float flightSeconds, turnSeconds;
    // Out of the dinosaur's back and the way it faces; otherwise out of its chest, to both sides.
    bool fliesForward;
    BloodDrop drops[3];
};

// clang-format off
constexpr BloodDrop kDropLeft {5, {{-50, 400}, {-100, -40}, {-150, -150}}, -180};
constexpr BloodDrop kDropRight{5, {{ 50, 350}, { 100, -40}, { 150, -150}},  180};
constexpr BloodSpray kSprays[] = {
    {0.8f, 0.4f, false, {{0, {{-50, 400}, {-80, -40}, {-100, -140}}, -180}, kDropLeft, kDropRight}},
    {0.8f, 0.4f, false, {{0, {{ 50, 400}, { 80, -40}, { 100, -140}},  180}, kDropLeft, kDropRight}},
    {0.6f, 0.6f, true,  {{0, {{ 90, 450}, {150,   0}, { 300, -140}},  180},
                         {0, {{ 90, 450}, {180,   0}, { 400, -150}},  180},
                         {5, {{105, 300}, {160,   0}, { 380, -150}},  180}}},
};
// clang-format on

}  // namespace

void Dino::get_damaged(int damage, bool byGun) {
    if (!b_isEntered) return;
    m_info.bloodNum -= damage;
    logDebug("===恐龙被攻击了, 现在血量是%i===", m_info.bloodNum);
    if (m_info.bloodNum <= 0) {
        // No hurt animation is started here, since its end would set the dead dinosaur walking
        // again. The fall waits for the caller to run dino_dead_logic.
        b_isDead = true;
        return;
    }

    b_isHurting = true;
    // The wound breaks off a bite that is under way. dino_hurt_anim_callback clears only
    // b_isHurting, so this flag, left set, would still hold the chase back afterwards.
    b_isAttacking = false;
    dino_run_hurt_anim();
    flash("blood_gun.png", size().at(0.48f, 0.52f));
    // A bullet leaves just the flash; cold steel adds its sound, the push and the blood.
    if (byGun) return;

    logDebug("======恐龙被武器攻击=======");
    play_effect(dino_hit_by_cold_steel_effect);
    attack_back_logic();
    dino_run_blood_anim();
}

void Dino::dino_hurt_anim_callback() {
    b_isHurting = false;
    dino_run_walk_anim();
}

void Dino::flash(const char* frame, Vec2 position) {
    addAt(Sprite::fromFrame(frame), position, 2)->run(sequence(delay(0.1f), removeSelf()));
}

void Dino::attack_back_logic() {
    // The push goes to a fixed spot, 60 pixels behind where it stands now: from x 500, facing
    // left, to 560. An older push still running would pull it towards another spot.
    stopAction(kKnockBackTag);
    run(moveTo(0.3f, {x() - kKnockBack * sign_of(m_face), y()}), kKnockBackTag);
}

void Dino::dino_run_blood_anim() {
    const int variant = Random::draw(3);
    const auto spread = static_cast<float>(Random::next(30));
    switch (variant) {
        case 0: blood_action_1(spread); break;
        case 1: blood_action_2(spread); break;
        default: blood_action_3(spread); break;
    }
    flash(Random::next(2) == 1 ? "blood_coldsteel_small.png" : "blood_coldsteel_big.png",
          size().centre());
}

void Dino::throw_blood(int variant, float spread) {
    // The drops are hung on the parent, so a dinosaur that is on no map sheds none.
    if (!parent()) return;
    const BloodSpray& spray = kSprays[variant];
    const float ahead = sign_of(m_face);
    // The forward spray is laid out for facing right. Facing left negates its x offsets and its
    // turn, so an end of {300, -140} becomes {-300, -140}; the other two go to both sides and need
    // no mirror.
    const float mirror = spray.fliesForward ? ahead : 1;
    const auto aimed = [mirror](Vec2 offset) { return Vec2{offset.x * mirror, offset.y}; };
    const Vec2 wound{bounds().midX() + 0.15f * width() * (spray.fliesForward ? -ahead : ahead),
                     bounds().top() - 0.25f * height()};
    // The spread moves the landing point only a little but lifts the first control point in full:
    // a spread of 27 raises that by 27, and shifts the end by 3 upwards and, in the forward spray,
    // by 1 sideways.
    const Vec2 scatter{spray.fliesForward ? std::fmod(spread, 2.0f) : 0, std::fmod(spread, 4.0f)};

    for (const BloodDrop& drop : spray.drops) {
        const Bezier flight{aimed(drop.flight.control1) + Vec2{0, spread},
                            aimed(drop.flight.control2), aimed(drop.flight.end) + scatter};
        // On the map, so that the stain outlasts the dinosaur.
        Sprite* blood = parent()->addAt(Sprite::fromFrame("blood.png"), wound, drop.zOrder);
        // The drop runs its own sequence and removes itself, so it needs nothing from the dinosaur
        // after this.
        blood->run(sequence(together(bezierBy(spray.flightSeconds, flight),
                                     rotateTo(spray.turnSeconds, drop.degrees * mirror)),
                            call([blood] { blood->showFrame("blood_ground.png"); }),
                            delay(kStainSeconds), removeSelf()));
    }
}

void Dino::dino_dead_logic(const WEAPON_TYPE& weapon, bool byColdSteel) {
    HELPER_FUNCITON_4_GAME::killDinoRecord();
    // The delegate hears of the death before the fall starts, while the dinosaur is still on the
    // map.
    if (m_pDinoDelegate) m_pDinoDelegate->dino_dead(weapon, byColdSteel, m_info.dinoType);
    dino_run_dead_anim();
}

void Dino::dino_run_dead_anim() {
    // Stops update_movement, so that the body neither walks nor starts another bite while it
    // falls.
    cancelTimers();
    play_effect(dino_dead_effect);
    play_once("die", [this] { dino_dead_anim_callback(); });
}

void Dino::dino_dead_anim_callback() {
    // The body lies still a moment, then fades away, and is gone when it is removed.
    for (Node* part : std::initializer_list<Node*>{m_pSkeleton, m_pShadow}) {
        // The two parts add up to kCorpseSeconds, 0.25 seconds still and 0.75 fading, so the fade
        // is over when the removal below is due.
        part->run(sequence(delay(kCorpseSeconds / 4), fadeTo(kCorpseSeconds * 3 / 4, 0)));
    }
    run(sequence(delay(kCorpseSeconds), call([this] { dino_dead_anim_commplete_callback(); })));
}

void Dino::dino_dead_anim_commplete_callback() {
    verify(m_pDinoDelegate, "不能为空");
    // Keep this last: leaving the parent may destroy the dinosaur.
    removeFromParent();
}
