// Collects a frame's quads, in design coordinates, into as few draw calls as their textures allow.
// What is out of sight or fully transparent is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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

    // A figure's picture, kept from frame to frame, so that a figure that fades while it lies still
    // is drawn once and then laid as one picture. Empty until it is first drawn.
    class Kept {
    public:
        void clear() { texture_.reset(); }

    private:
        friend class Canvas;
        std::shared_ptr<SDL_Texture> texture_;  // it keeps the renderer
        Size size_;                             // its pixels
        Vec2 corner_;         // in frame pixels, its top left from the figure's origin
        Transform toPixels_;  // the figure's, when it was drawn
    };

    // `rendererOwner` is kept for as long as any picture kept by this canvas.
    explicit Canvas(SDL_Renderer* renderer, std::shared_ptr<const void> rendererOwner = {});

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
    // frame at the opacity given, as one picture: its parts do not show through one another. The
    // layer covers the `parts` of the world, and what falls outside them is lost. False, and
    // nothing changes, when they are out of sight or the renderer cannot draw off the frame. Groups
    // do not nest.
    bool beginGroup(std::span<const Rect> parts);
    void endGroup(std::uint8_t opacity);

    // Lays the picture kept of a figure at the opacity given, moved with the figure to the nearest
    // whole pixel. False, and nothing changes, when it is empty or the figure has been scaled or
    // turned on the frame since it was drawn.
    bool layKept(const Kept& kept, const Transform& toWorld, std::uint8_t opacity);
    // Until the matching end, what is drawn goes into `kept`, anew, which is then laid as by
    // layKept. It covers the `parts` of the world, seen or not, so that it can be laid wherever the
    // camera takes it. False, and nothing changes, when they are larger than the frame or the
    // renderer cannot draw off the frame. It does not nest in a group.
    bool beginKeeping(Kept& kept, std::span<const Rect> parts, const Transform& toWorld);
    void endKeeping(std::uint8_t opacity);

    // Until the matching pop, nothing is drawn outside this rectangle of the world.
    void pushClip(const Rect& area);
    void popClip();

    // The part of the world that can be drawn on now.
    Rect visibleArea() const { return areas_.back(); }
    // The nearest point of the world that lies on a corner of the frame's pixels.
    Vec2 snapToPixel(Vec2 worldPoint) const;

    // Sends what has been drawn to the renderer. The end of a frame must come through here.
    void flush();

    // For measuring: appends a copy of every draw call to `batches`, until it is given null.
    void record(std::vector<Batch>* batches) { recording_ = batches; }

private:
    // One thing for the frame to do once the groups it lays have been drawn.
    struct Held {
        enum class Kind { Draw, Clip, Lay } kind;
        std::size_t batch = 0;        // for Draw
        Rect pixels = {}, spot = {};  // on the frame, and where a laid group lies on the sheet
        std::uint8_t opacity = 255;
        std::size_t firstCell = 0, cellCount = 0;  // for Lay
    };

    void addQuad(const Texture* texture, bool opaque, const Rect& source, const Rect& target,
                 const Transform& toWorld, Color color);
    void appendQuad(Batch& batch, const std::array<Vec2, 4>& corners,
                    const std::array<Vec2, 4>& texels, Size textureSize, Color color) const;
    void warmUp();
    void send();  // the batch under way
    void applyClip();
    // Frame pixels, rounded, in which the world's drawing is visible now.
    Rect clipPixels() const;
    // Made anew unless it is of this size already. The sheet before stays when it cannot be.
    bool makeSheet(Size size);
    // Asks for a sheet that holds a group of this size, or without one for more room than now; no
    // larger than the frame.
    void growSheet(Size group);
    // Where a group of this many pixels goes, if the sheet has room.
    std::optional<Rect> placeOnSheet(Size size);
    // The open group's cells that its parts touch.
    void markCells();
    void layHeldOnFrame();
    void lay(const Held& group);
    // An upright picture of `size`, its top left at `corner` in frame pixels, at the opacity given.
    void addPixels(SDL_Texture* texture, Size size, Vec2 corner, std::uint8_t opacity);

    struct FreeTexture {
        void operator()(SDL_Texture* texture) const;
    };

    SDL_Renderer* renderer_;
    std::shared_ptr<const void> rendererOwner_;
    bool isSoftware_;
    Transform toPixels_;
    Size frame_;               // its pixels
    std::vector<Rect> areas_;  // the whole frame, then each clip within the one before
    Batch batch_;
    std::vector<Batch>* recording_ = nullptr;

    // A frame's groups are drawn side by side on one sheet, so that the renderer switches targets
    // twice for all of them. What the frame draws meanwhile is held back, and drawn in order once
    // the sheet is finished. The sheet starts at a quarter of the frame, and grows at the next
    // frame when a frame's groups do not all fit on it, or at once for a group larger than it.
    std::unique_ptr<SDL_Texture, FreeTexture> sheet_;  // kept from frame to frame
    Size sheetSize_, wantedSheet_;
    bool isWarm_ = false;
    Vec2 shelf_;                 // where the next group goes, from the top left of the sheet
    float shelfHeight_ = 0;      // of the row being filled
    std::optional<Held> group_;  // the one being drawn
    bool onSheet_ = false;       // the renderer draws on it
    bool holding_ = false;       // what the frame draws is held back
    std::vector<Held> held_;
    std::vector<Batch> heldBatches_;  // their vectors are kept, so that holding allocates rarely
    std::size_t heldBatchCount_ = 0;
    // In frame pixels: the parts of the open group or picture, and the runs of cells that each held
    // group lays.
    std::vector<Rect> partPixels_, cells_;
    std::vector<bool> marks_;  // of the open group's cells, row by row
    Batch layBatch_;

    Kept* keeping_ = nullptr;  // the picture being drawn
    Transform frameToPixels_;  // while it is
};

}  // namespace engine
