// The dark plate with a brass rim that a counter or a line of words stands on, wherever anything
// may pass behind it.
#pragma once

#include "engine/scene/Sprite.h"

namespace plate {

// Stretched as far as its words need, with its corners kept as drawn.
inline engine::Sprite* add(engine::Node& parent, int zOrder = 0) {
    constexpr float kCorner = 14;
    engine::Sprite* plate = parent.add(engine::Sprite::fromFrame("counter_plate.png"), zOrder);
    plate->setSlices({kCorner, kCorner, kCorner, kCorner});
    return plate;
}

// Lays the plate over an area of its parent.
inline void cover(engine::Sprite& plate, const engine::Rect& area) {
    plate.setSize(area.size());
    plate.setPosition(area.centre());
}

// What reaches `padding` past the text on every side.
inline engine::Rect around(const engine::Rect& text, engine::Vec2 padding) {
    return {text.x - padding.x, text.y - padding.y, text.width + 2 * padding.x,
            text.height + 2 * padding.y};
}

}  // namespace plate
