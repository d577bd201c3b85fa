// Finds the system's fonts and keeps them open.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class Fonts {
public:
    Fonts();
    ~Fonts();

    // One line in white. A family that is not installed gives way to a font that can show Chinese.
    // Null, and logged, when it cannot be drawn.
    TexturePtr rasterise(const std::string& text, const std::string& family, int pixelSize);

private:
    class Library;
    // Started by the first text, since a search of the fonts would slow the launch.
    std::unique_ptr<Library> library_;
};

Fonts& fonts();

}  // namespace engine
