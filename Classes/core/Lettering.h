// The looks of the texts that the game writes at run time, in the lettering of its drawn captions:
// the same display face, widened as they are, with a face lit from above inside an ink outline and
// a lip of shadow below. Dark letters, which stand on light ground, are drawn crisp instead, with a
// thin light rim and no shadow.
#pragma once

#include <algorithm>

#include "engine/text/TextLabel.h"

namespace lettering {

inline constexpr engine::Color kInk{43, 26, 20};

struct Face {
    engine::Color top, bottom;
};
inline constexpr Face kBone{{255, 250, 234}, {233, 214, 170}};
inline constexpr Face kBrass{{255, 229, 138}, {226, 165, 50}};

// For a text whose colour is given: the face is that colour throughout.
inline constexpr Face plain(engine::Color colour) { return {colour, colour}; }

inline constexpr bool is_dark(Face face) {
    const engine::Color c = face.top;
    return 299 * c.r + 587 * c.g + 114 * c.b < 96'000;  // luminance, out of 255'000
}

// Outline and shadow grow with the size of the letters, as in the drawings.
inline engine::TextStyle style(float fontSize, Face face = kBone) {
    if (is_dark(face)) {
        return {.family = "Smiley Sans",
                .top = face.top,
                .bottom = face.bottom,
                .outline = 0.5f + fontSize / 40,
                .ink = kBone.top,
                .shadow = {},
                .shade = kBone.top,
                .stretch = 1.2f};
    }
    return {.family = "Smiley Sans",
            .top = face.top,
            .bottom = face.bottom,
            .outline = 1.1f + fontSize / 17,
            .ink = kInk,
            .shadow = {std::max(1.0f, fontSize / 30), std::max(1.5f, fontSize / 12)},
            .shade = kInk.withAlpha(150),
            .stretch = 1.2f};
}

// What two labels of this size leave between their letters when their boxes touch: an outline on
// either side, and the shadow.
inline float joint(float fontSize) {
    const engine::TextStyle look = style(fontSize);
    return (2 * look.outline + look.shadow.x) * look.stretch;
}

inline engine::Handle<engine::TextLabel> label(const std::string& text, float fontSize,
                                               Face face = kBone) {
    return engine::TextLabel::create(text, fontSize, style(fontSize, face));
}

}  // namespace lettering
