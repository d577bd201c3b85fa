// Pictures on the renderer. A texture is shared by whoever shows it and freed with its last user.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Texture {
public:
    // In pixels.
    Size size() const;
};
using TexturePtr = std::shared_ptr<const Texture>;

// A part of a texture. Without a texture it is empty.
struct Picture {
    TexturePtr texture;
    Rect source;  // pixels from the top left

    static Picture whole(TexturePtr texture);
};

class TextureCache {
public:
    // Decodes the file only if nobody is using it already. Null, and logged, when it cannot.
    TexturePtr load(const std::string& path);
};

TextureCache& textures();

}  // namespace engine
