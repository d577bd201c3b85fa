// Collects a frame's quads, in design coordinates, into as few draw calls as their textures allow.
// What is out of sight or fully transparent is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class Canvas {
public:
    // Laid out as SDL's own vertex.
    struct Vertex {
        Vec2 position;  // frame pixels from the top left
        Color color;
        Vec2 uv;
    };
    // One draw call.
    struct Batch {
        SDL_Texture* texture = nullptr;  // null for plain colour
        bool blended = true;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    explicit Canvas(SDL_Renderer* renderer);

    // Starts a frame of `pixels`, over which the design's area is stretched.
    void begin(Size pixels, Size design);

    // Draws `source` (texture pixels, from the top left) over `target` (the node's coordinates).
    void draw(const Texture& texture, const Rect& source, const Rect& target,
              const Transform& toWorld, Color color);
    // The same for a source that is known to be opaque, which is cheaper to draw.
    void drawOpaque(const Texture& texture, const Rect& source, const Rect& target,
                    const Transform& toWorld, Color color);
    void fill(const Rect& target, const Transform& toWorld, Color color);

    // Until the matching end, what is drawn goes to a layer of its own, which is then laid over the
    // frame at the opacity given, as one picture: its parts do not show through one another. False,
    // and nothing changes, when the renderer cannot draw off the frame. Groups do not nest.
    bool beginGroup();
    void endGroup(std::uint8_t opacity);

    // Until the matching pop, nothing is drawn outside this rectangle of the world.
    void pushClip(const Rect& area);
    void popClip();

    // The part of the world that can be drawn on now.
    Rect visibleArea() const { return areas_.back(); }
    // The nearest point of the world that lies on a corner of the frame's pixels.
    Vec2 snapToPixel(Vec2 worldPoint) const;

    void flush();

    // For measuring: appends a copy of every draw call to `batches`, until it is given null.
    void record(std::vector<Batch>* batches) { recording_ = batches; }

private:
    void addQuad(const Texture* texture, bool opaque, const Rect& source, const Rect& target,
                 const Transform& toWorld, Color color);
    void applyClip();

    struct FreeTexture {
        void operator()(SDL_Texture* texture) const;
    };

    SDL_Renderer* renderer_;
    bool isSoftware_;
    Transform toPixels_;
    std::unique_ptr<SDL_Texture, FreeTexture> group_;  // kept from frame to frame
    std::vector<Rect> areas_;  // the whole frame, then each clip within the one before
    Batch batch_;
    std::vector<Batch>* recording_ = nullptr;
};

}  // namespace engine
