// Collects a frame's quads, in design coordinates, into as few draw calls as their textures allow.
// What is out of sight or fully transparent is dropped.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

class Canvas {
public:
    // Draws `source` (texture pixels, from the top left) over `target` (the node's coordinates).
    void draw(const Texture& texture, const Rect& source, const Rect& target,
              const Transform& toWorld, Color color);
    void fill(const Rect& target, const Transform& toWorld, Color color);

    // Until the matching pop, nothing is drawn outside this rectangle of the world.
    void pushClip(const Rect& area);
    void popClip();

    // The part of the world that can be drawn on now.
    Rect visibleArea() const;

    void flush();
};

}  // namespace engine
