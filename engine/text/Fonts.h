// Finds the system's fonts and keeps them open.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

// How the letters of a line are drawn: a face shaded from its top to its bottom, an outline round
// it, and a shadow of both, offset down and to the right.
struct TextStyle {
    std::string family;  // empty: the system's default that can show Chinese
    Color top = colors::kWhite, bottom = colors::kWhite;
    float outline = 0;
    Color ink = colors::kBlack;
    Vec2 shadow;  // right and down; none at (0, 0)
    Color shade = colors::kBlack;
    float stretch = 1;  // widens the letters, for a condensed face

    bool operator==(const TextStyle&) const = default;
};

class Fonts {
public:
    Fonts();
    ~Fonts();

    // One line; the outline and the shadow are in pixels. A family that is not installed gives way
    // to a font that can show Chinese. Null, and logged, when it cannot be drawn.
    TexturePtr rasterise(const std::string& text, const TextStyle& style, int pixelSize);

private:
    class Library;
    // Started by the first text, since a search of the fonts would slow the launch.
    std::unique_ptr<Library> library_;
};

Fonts& fonts();

}  // namespace engine
