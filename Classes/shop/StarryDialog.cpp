/*
 * Builds the glowing panel in the constructor; createStar() then scatters stars over it, each with
 * a random size and rhythm. It reads the panel's bounds, so the panel must have its place by then.
 */
#include "shop/StarryDialog.h"

#include "core/Random.h"

using namespace engine;

namespace {
constexpr float kTwinkleSeconds = 0.35f;
}

StarryDialog::StarryDialog() {
    Sprite* panel = add_panel();
    panel->addAt(Sprite::fromFile("img/dialog/dialog_light.png"), panel->size().centre());
}

void StarryDialog::createStar() {
    loadStarPoing();
    const Rect panel = m_pPanel->bounds();
    for (const Vec2 point : v_starPoints) {
        Sprite* star = addAt(Sprite::fromFrame("dialog_star.png"), Vec2{panel.x, panel.y} + point);
        // Set before starAction, which takes this scale as the small end of the twinkle. A
        // fraction of 0.4 gives 0.3.
        star->setScale(Random::nextFraction() * 0.5f + 0.1f);
        starAction(star);
    }
}

void StarryDialog::loadStarPoing() {
    v_starPoints = {{61, 333},  {79, 171},  {98, 284},  {208, 347}, {235, 263},
                    {510, 340}, {590, 310}, {528, 225}, {575, 150}};
}

void StarryDialog::starAction(Sprite* star) {
    // The delay is drawn once per star and repeats in every round, so the stars drift apart: a
    // fraction of 0.5 makes a round of 0.175 + 0.35 + 0.35 = 0.875 seconds.
    star->run(
        forever(sequence(delay(Random::nextFraction() * kTwinkleSeconds),
                         scaleTo(kTwinkleSeconds, 1.0f), scaleTo(kTwinkleSeconds, star->scale()))));
}
