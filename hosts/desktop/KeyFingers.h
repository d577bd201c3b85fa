// Plays the on-screen controls from the keyboard with two further fingers: one for the arrows and
// one for the weapons. Of the keys that ask for the same finger, the latest pressed has it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/input/Listeners.h"
#include "level/ControlLayer.h"

class KeyFingers {
public:
    // Uses this finger id and the next.
    explicit KeyFingers(int firstId) : fingers_{{{{firstId, {}}}, {{firstId + 1, {}}}}} {}

    // Takes an SDL scancode. Only notes it: update() moves the fingers.
    void setKey(int scancode, bool down);
    void forgetKeys() { heldKeys_.clear(); }

    // Lands and lifts fingers until they match the held keys, as far as the controls are live.
    void update();
    // Until the next update.
    void lift();

private:
    struct Finger {
        engine::Touch touch;
        std::optional<ControlLayer::Control> holding = {};

        void lift();
    };

    std::optional<ControlLayer::Control> wantedBy(std::size_t finger) const;

    std::array<Finger, 2> fingers_;
    std::vector<int> heldKeys_;  // in the order pressed
};
