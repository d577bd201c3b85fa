/*
 * Turns held keys into touches on the on-screen controls. setKey() keeps the keys in order of
 * pressing; update() then works out which control each finger should hold, lifts it from a wrong
 * or dead one and lands it on the right one. The holding field is set with each Began and cleared
 * with its Ended, so the two stay paired.
 */
#include "hosts/desktop/KeyFingers.h"

#include <SDL_scancode.h>

#include <utility>

#include "engine/scene/Director.h"
#include "level/GameScene.h"

using namespace engine;

namespace {

using Control = ControlLayer::Control;

constexpr std::size_t kArrowFinger = 0, kWeaponFinger = 1;

struct Binding {
    int scancode;
    std::size_t finger;
    Control control;
};
constexpr Binding kBindings[] = {
    {SDL_SCANCODE_LEFT, kArrowFinger, Control::Left},
    {SDL_SCANCODE_A, kArrowFinger, Control::Left},
    {SDL_SCANCODE_RIGHT, kArrowFinger, Control::Right},
    {SDL_SCANCODE_D, kArrowFinger, Control::Right},
    {SDL_SCANCODE_SPACE, kWeaponFinger, Control::Gun},
    {SDL_SCANCODE_K, kWeaponFinger, Control::ColdSteel},
};

std::optional<Vec2> livePoint(Control control) {
    // A finger that landed now would not be delivered.
    if (!director().isAnimating() || director().isChangingScene()) return std::nullopt;
    const auto* level = director().runningScene()->childOfType<GameScene>();
    return level ? level->getLiveControlPoint(control) : std::nullopt;
}

}  // namespace

void KeyFingers::setKey(int scancode, bool down) {
    // A key pressed again moves to the end of the list and is not entered twice.
    std::erase(heldKeys_, scancode);
    if (down) heldKeys_.push_back(scancode);
}

void KeyFingers::update() {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        Finger& finger = fingers_[i];
        const std::optional<Control> wanted = wantedBy(i);
        // The comparison comes first: if it finds both equal, wanted has a value and may be
        // dereferenced.
        if (finger.holding && (finger.holding != wanted || !livePoint(*wanted))) finger.lift();
        if (finger.holding || !wanted) continue;
        if (const std::optional<Vec2> point = livePoint(*wanted)) {
            finger.holding = wanted;
            finger.touch.location = *point;
            director().touch(TouchPhase::Began, {finger.touch});
        }
    }
}

void KeyFingers::lift() {
    for (Finger& finger : fingers_) finger.lift();
}

void KeyFingers::Finger::lift() {
    // Clearing the field as it is tested makes a second lift send nothing.
    if (std::exchange(holding, std::nullopt)) director().touch(TouchPhase::Ended, {touch});
}

// Later keys overwrite earlier ones. With Left held and then Right, the answer is Right; once
// Right is released it is Left again.
std::optional<Control> KeyFingers::wantedBy(std::size_t finger) const {
    std::optional<Control> wanted;
    for (const int scancode : heldKeys_) {
        for (const Binding& binding : kBindings) {
            if (binding.scancode == scancode && binding.finger == finger) wanted = binding.control;
        }
    }
    return wanted;
}
