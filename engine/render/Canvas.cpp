/*
 * Turns world-space quads into batched SDL geometry and composes fading groups on an off-screen
 * sheet. Quads gather in batch_ until the texture, blending, clip or target changes; send then
 * draws them or, once a group has been opened, holds them for the frame. Groups are drawn on the
 * sheet straight away, while the frame's own batches, its clips and the laying of groups wait in
 * held_, which layHeldOnFrame replays in order. This spares a change of render target for each
 * group. A frame starts with begin and ends with flush, and whatever is opened between them must
 * be closed in reverse order.
 */
#include "engine/render/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kQuadsPerBatch = 1024;
// Two triangles that share the diagonal from corner 1 to corner 3.
constexpr std::array kQuadIndices{0, 1, 3, 1, 2, 3};

// SDL's software renderer cuts the fractions off an upright quad's place, size and source. Whole
// pixels leave it no seams, and this much of a texel keeps 63.99999 from becoming 63.
constexpr float kSoftwareNudge = 0.01f;

// drawBatch reinterprets the vertices as SDL's, so their fields must also keep SDL's order:
// position, colour, texture coordinates.
static_assert(sizeof(Canvas::Vertex) == sizeof(SDL_Vertex));

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Halves go up for negative numbers too: -2.5 becomes -2, where std::round gives -3. A shift by
// whole pixels therefore does not change which way a point rounds.
Vec2 rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

// Rectangles that miss each other give a size of 0 instead of a negative one: 0 to 4 and 6 to 9
// give x = 6 and the width max(4 - 6, 0) = 0.
Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.right(), b.right()) - x, 0.0f),
            std::max(std::min(a.top(), b.top()) - y, 0.0f)};
}

constexpr float kCell = 16;  // pixels of a group's layer that are laid together

// The smallest rectangle on whole pixels that holds all of these pixels.
Rect wholePixelsAround(std::span<const Rect> pixels) {
    // Starts inside out, so that the first rectangle sets all four edges. One from 2.3 to 6.5
    // becomes 2 to 7. An empty list leaves a width of minus infinity, which the size test in
    // beginKeeping turns away.
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Rect& part : pixels) {
        left = std::min(left, std::floor(part.x));
        top = std::min(top, std::floor(part.y));
        right = std::max(right, std::ceil(part.right()));
        bottom = std::max(bottom, std::ceil(part.top()));
    }
    return {left, top, right - left, bottom - top};
}

// The casts cut fractions off, so callers pass rectangles that already lie on whole pixels.
SDL_Rect wholePixels(const Rect& pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height)};
}

void drawBatch(SDL_Renderer* renderer, const Canvas::Batch& batch) {
    const SDL_BlendMode mode = batch.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    // The blend mode belongs to the texture, or to the renderer for plain fills. It is set for
    // each batch, since one texture may be drawn both with and without blending.
    if (batch.texture) {
        SDL_SetTextureBlendMode(batch.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    SDL_RenderGeometry(renderer, batch.texture,
                       reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
}

// Anticlockwise from (x, y).
std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y},
             {rect.right(), rect.y},
             {rect.right(), rect.top()},
             {rect.x, rect.top()}}};
}

// The software renderer takes a rectangle that is cut from its top left corner for a plain copy.
// That is exact and quick for an upright picture, but wrong for one that lies on its side.
bool needsOtherDiagonal(const Canvas::Vertex* quad) {
    // A quad on its side has a vertical first edge. When the diagonal from corner 1 to corner 3
    // runs the same way on both axes, with pixel rows counting downward, it joins the top left and
    // bottom right corners, which is the cut to avoid.
    const Vec2 diagonal = quad[3].position - quad[1].position;
    return quad[0].position.x == quad[1].position.x && diagonal.x * diagonal.y > 0;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, std::shared_ptr<const void> rendererOwner)
    : renderer_(renderer),
      rendererOwner_(std::move(rendererOwner)),
      isSoftware_(isSoftware(renderer)),
      areas_(1) {
    batch_.vertices.reserve(kQuadsPerBatch * 4);
    batch_.indices.reserve(kQuadsPerBatch * kQuadIndices.size());
}

void Canvas::begin(Size pixels, Size design) {
    // Finishes what is pending while the old mapping and areas still hold.
    flush();
    // Flips y, since pixel rows count downward. With 1920 by 1080 pixels for 960 by 540 units, the
    // design's top edge lands on row 1080 - 2 * 540 = 0.
    toPixels_ = {
        {pixels.width / design.width, 0}, {0, -pixels.height / design.height}, {0, pixels.height}};
    // The first entry is the whole design area and has to stay; applyClip takes it alone to mean
    // no clip.
    areas_.assign(1, Rect::of(design));
    frame_ = pixels;
    if (!std::exchange(isWarm_, true)) warmUp();
    // The flush above has laid what the old sheet held, so it can be replaced by the size that
    // growSheet asked for.
    if (sheet_ && wantedSheet_ != sheetSize_) makeSheet(wantedSheet_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Canvas::warmUp() {
    // A renderer may prepare itself for each kind of drawing on each kind of target when it first
    // sees it, which would cost the first fading figure a frame. A few pixels of each kind, now: of
    // pictures whose sides are powers of two and of others. On a sheet for a figure of up to a
    // quarter of the frame, which may grow as more or larger ones fade.
    if (!makeSheet({std::ceil(frame_.width / 2), std::ceil(frame_.height / 2)}) ||
        SDL_SetRenderTarget(renderer_, sheet_.get()) != 0) {
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    for (const int side : {1, 3}) {
        const std::unique_ptr<SDL_Texture, FreeTexture> picture(SDL_CreateTexture(
            renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side, side));
        if (!picture) continue;
        SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
        for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
            SDL_SetTextureBlendMode(picture.get(), mode);
            SDL_RenderCopy(renderer_, picture.get(), nullptr, nullptr);
        }
    }
    // Laying a group draws from the sheet onto the frame, so that is tried as well. begin clears
    // the frame afterwards, which leaves no trace of it.
    SDL_SetRenderTarget(renderer_, nullptr);
    const SDL_Rect pixel{0, 0, 1, 1};
    SDL_SetTextureAlphaMod(sheet_.get(), 0);
    SDL_RenderCopy(renderer_, sheet_.get(), &pixel, &pixel);
}

void Canvas::draw(const Texture& texture, const Rect& source, const Rect& target,
                  const Transform& toWorld, Color color) {
    addQuad(&texture, texture.isOpaque(), source, target, toWorld, color);
}

// Takes the caller's word that this part of the texture is opaque. A colour with an alpha below
// 255 is blended all the same.
void Canvas::drawOpaque(const Texture& texture, const Rect& source, const Rect& target,
                        const Transform& toWorld, Color color) {
    addQuad(&texture, true, source, target, toWorld, color);
}

void Canvas::fill(const Rect& target, const Transform& toWorld, Color color) {
    addQuad(nullptr, true, {}, target, toWorld, color);
}

void Canvas::addQuad(const Texture* texture, bool opaque, const Rect& source, const Rect& target,
                     const Transform& toWorld, Color color) {
    // Tests the upright bounds in world units, so a turned quad near an edge may be kept though
    // none of it shows. The negated comparison also drops sizes that are NaN.
    const Rect seen = overlap(toWorld.apply(target), visibleArea());
    if (color.a == 0 || !(seen.width > 0 && seen.height > 0)) return;

    SDL_Texture* handle = texture ? texture->handle() : nullptr;
    const bool blended = !opaque || color.a < 255;
    const bool isFull = batch_.vertices.size() == kQuadsPerBatch * 4;
    // send has to run before the assignments below, because it draws with the old texture and
    // mode.
    if (handle != batch_.texture || blended != batch_.blended || isFull) send();
    batch_.texture = handle;
    batch_.blended = blended;

    // Each corner is mapped by itself, so that neighbouring quads meet in the very same points.
    const Transform toPixels = toPixels_ * toWorld;
    std::array<Vec2, 4> corners = cornersOf(target), texels;
    const auto sourceCorners = cornersOf(source);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = toPixels.apply(corners[i]);
        // For a source of 32 by 16 at the origin, corner 0, the target's bottom left, takes (0,
        // 16), the lower left of the picture.
        texels[i] = sourceCorners[3 - i];  // its rows count downward
    }
    // Without a texture the size of 1 by 1 keeps appendQuad from dividing by zero.
    appendQuad(batch_, corners, texels, texture ? texture->size() : Size{1, 1}, color);
}

void Canvas::appendQuad(Batch& batch, const std::array<Vec2, 4>& corners,
                        const std::array<Vec2, 4>& texels, Size textureSize, Color color) const {
    const int first = static_cast<int>(batch.vertices.size());
    const float nudge = isSoftware_ ? kSoftwareNudge : 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The limit keeps the nudge from passing the texture's edge: 64.01 / 64 is cut to 1.
        batch.vertices.push_back({isSoftware_ ? rounded(corners[i]) : corners[i],
                                  color,
                                  {std::min((texels[i].x + nudge) / textureSize.width, 1.0f),
                                   std::min((texels[i].y + nudge) / textureSize.height, 1.0f)}});
    }
    // Judged on the rounded corners, which are what SDL gets. A turn of 1 makes the indices 1, 2,
    // 0, 2, 3, 0, so the cut runs from corner 0 to corner 2.
    const int turn = isSoftware_ && needsOtherDiagonal(&batch.vertices[first]);
    for (const int index : kQuadIndices) batch.indices.push_back(first + (index + turn) % 4);
}

// Opens a group, whose drawing goes to a spot on the sheet and is laid on the frame later at one
// opacity. False means that no group is open, because nothing of it is visible, no spot was found
// or SDL refused the target; the mapping is then unchanged. Groups do not nest, since group_ holds
// a single one.
bool Canvas::beginGroup(std::span<const Rect> parts) {
    send();
    partPixels_.clear();
    for (const Rect& part : parts) {
        const Rect seen = overlap(part, visibleArea());
        if (seen.width > 0 && seen.height > 0) partPixels_.push_back(toPixels_.apply(seen));
    }
    if (partPixels_.empty() || !sheet_) return false;
    // Whole pixels of the frame, so that the layer lies pixel on pixel.
    const Rect pixels = wholePixelsAround(partPixels_);

    std::optional<Rect> spot = placeOnSheet(pixels.size());
    if (!spot && holding_) {
        // The sheet is full: this frame lays what it holds and starts the sheet again, and the
        // next has more room.
        growSheet({});
        layHeldOnFrame();
        spot = placeOnSheet(pixels.size());
    }
    if (!spot) {
        // Larger than the sheet, which cannot wait for the next frame.
        growSheet(pixels.size());
        // Nothing is held at this point, either from the start or since layHeldOnFrame, so
        // replacing the sheet loses no group's pixels.
        if (!makeSheet(wantedSheet_)) return false;
        spot = placeOnSheet(pixels.size());
    }
    if (!spot) return false;
    // onSheet_ stays set until layHeldOnFrame, so the groups up to then share one clearing of the
    // sheet.
    if (!onSheet_) {
        if (SDL_SetRenderTarget(renderer_, sheet_.get()) != 0) return false;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);  // whole, which is quicker than in parts
        onSheet_ = true;
    }
    // The replay has to start with the clip that is in force now, before the first held batch.
    if (!holding_) held_.push_back({.kind = Held::Kind::Clip, .pixels = clipPixels()});
    holding_ = true;
    group_ = Held{.kind = Held::Kind::Lay, .pixels = pixels, .spot = *spot};
    markCells();

    // A group at frame pixel (300, 200) with its spot at (0, 64) moves the origin by (-300, -136).
    // endGroup takes the same step back.
    const Vec2 toSpot{spot->x - pixels.x, spot->y - pixels.y};
    toPixels_.origin = toPixels_.origin + toSpot;
    applyClip();
    return true;
}

// Divides the group's rectangle into square cells and marks those that a part touches, so that lay
// can pass over the empty space between distant parts. 40 pixels make 3 columns, the last one 8
// wide.
void Canvas::markCells() {
    const Rect& pixels = group_->pixels;
    const int columns = static_cast<int>(std::ceil(pixels.width / kCell));
    const int rows = static_cast<int>(std::ceil(pixels.height / kCell));
    marks_.assign(static_cast<std::size_t>(columns * rows), false);
    for (const Rect& part : partPixels_) {
        const auto cell = [](float offset) { return static_cast<int>(offset / kCell); };
        // A part that ends on the group's own edge would fall one cell too far: offset 48 of 48
        // gives cell 3, where the last is 2.
        const int lastColumn = std::min(cell(part.right() - pixels.x), columns - 1);
        const int lastRow = std::min(cell(part.top() - pixels.y), rows - 1);
        for (int row = cell(part.y - pixels.y); row <= lastRow; ++row) {
            for (int column = cell(part.x - pixels.x); column <= lastColumn; ++column) {
                marks_[row * columns + column] = true;
            }
        }
    }
    // Each row's runs of marked cells, in frame pixels.
    group_->firstCell = cells_.size();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns;) {
            if (!marks_[row * columns + column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns && marks_[row * columns + column]) ++column;
            const float x = pixels.x + start * kCell, y = pixels.y + row * kCell;
            // With 40 pixels across, a run of cells 1 and 2 ends with column = 3 and gets the
            // width min(48, 40) - 16 = 24.
            cells_.push_back({x, y, std::min(column * kCell, pixels.width) - start * kCell,
                              std::min(y + kCell, pixels.top()) - y});
        }
    }
    group_->cellCount = cells_.size() - group_->firstCell;
}

void Canvas::endGroup(std::uint8_t opacity) {
    // Must come while group_ is still set; otherwise the group's last quads would be held for the
    // frame instead of reaching the sheet.
    send();
    if (!group_) return;
    toPixels_.origin = toPixels_.origin -
                       Vec2{group_->spot.x - group_->pixels.x, group_->spot.y - group_->pixels.y};
    group_->opacity = opacity;
    // Queued behind what was held before the group, which keeps the drawing order in the replay.
    held_.push_back(*group_);
    group_.reset();
}

// Shows a kept picture again if nothing but its place has changed. Another scale or turn needs new
// pixels, so the result is false and nothing is added.
bool Canvas::layKept(const Kept& kept, const Transform& toWorld, std::uint8_t opacity) {
    const Transform toPixels = toPixels_ * toWorld;
    if (!kept.texture_ || toPixels.xAxis != kept.toPixels_.xAxis ||
        toPixels.yAxis != kept.toPixels_.yAxis) {
        return false;
    }
    // On whole pixels, as it was drawn, so that it stays sharp.
    const Vec2 moved = rounded(toPixels.origin - kept.toPixels_.origin);
    // The kept origin plus corner_ is the whole pixel where the picture was first drawn. An origin
    // that went from 10.3 to 14.9 moves it by rounded(4.6) = 5.
    addPixels(kept.texture_.get(), kept.size_, kept.toPixels_.origin + kept.corner_ + moved,
              opacity);
    return true;
}

// Starts drawing into a texture of the picture's own, at the frame's scale, which layKept can show
// again later. False means that there is nothing to draw, that it is larger than the frame or that
// SDL failed; the mapping is then untouched.
bool Canvas::beginKeeping(Kept& kept, std::span<const Rect> parts, const Transform& toWorld) {
    send();
    partPixels_.clear();
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};  // of the world
    for (const Rect& part : parts) {
        // Unlike in beginGroup, the parts are not cut to the visible area, since the picture may
        // be moved later and show what is hidden now.
        partPixels_.push_back(toPixels_.apply(part));
        low = {std::min(low.x, part.x), std::min(low.y, part.y)};
        high = {std::max(high.x, part.right()), std::max(high.y, part.top())};
    }
    const Rect pixels = wholePixelsAround(partPixels_);
    const Size size = pixels.size();
    if (!(size.width > 0 && size.height > 0) || size.width > frame_.width ||
        size.height > frame_.height) {
        return false;
    }
    if (!kept.texture_ || kept.size_ != size) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                              static_cast<int>(size.width), static_cast<int>(size.height));
        if (!texture) return false;
        // The deleter shares rendererOwner_, so what that owns lives at least as long as the
        // texture, even when the canvas goes first.
        kept.texture_.reset(
            texture, [owner = rendererOwner_](SDL_Texture* own) { SDL_DestroyTexture(own); });
        SDL_SetTextureScaleMode(kept.texture_.get(), SDL_ScaleModeLinear);
        kept.size_ = size;
    }
    if (SDL_SetRenderTarget(renderer_, kept.texture_.get()) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    kept.toPixels_ = toPixels_ * toWorld;
    kept.corner_ = Vec2{pixels.x, pixels.y} - kept.toPixels_.origin;
    // endKeeping reads the picture through this pointer, so `kept` must stay where it is until
    // then.
    keeping_ = &kept;
    frameToPixels_ = toPixels_;
    toPixels_.origin = toPixels_.origin - Vec2{pixels.x, pixels.y};
    areas_.push_back({low.x, low.y, high.x - low.x,
                      high.y - low.y});  // so that nothing is dropped for being out of sight
    return true;
}

void Canvas::endKeeping(std::uint8_t opacity) {
    // While keeping_ is set, send draws at once, and the target is still the kept texture.
    send();
    if (!keeping_) return;
    areas_.pop_back();
    toPixels_ = frameToPixels_;
    SDL_SetRenderTarget(renderer_, onSheet_ ? sheet_.get() : nullptr);
    if (!onSheet_) applyClip();
    // Cleared so that the finished picture, added next as a single quad, is held or drawn like the
    // frame's other quads.
    const Kept& kept = *std::exchange(keeping_, nullptr);
    addPixels(kept.texture_.get(), kept.size_, kept.toPixels_.origin + kept.corner_, opacity);
}

// Adds a texture at its own size with its top left at `corner`, which is already in pixels. The
// mapping and the visibility test of addQuad are passed by.
void Canvas::addPixels(SDL_Texture* texture, Size size, Vec2 corner, std::uint8_t opacity) {
    const bool isFull = batch_.vertices.size() == kQuadsPerBatch * 4;
    if (texture != batch_.texture || !batch_.blended || isFull) send();
    batch_.texture = texture;
    batch_.blended = true;
    // Upright, as a picture that the frame shows unturned.
    const Rect pixels{corner.x, corner.y, size.width, size.height};
    const std::array<Vec2, 4> corners{{{pixels.x, pixels.top()},
                                       {pixels.right(), pixels.top()},
                                       {pixels.right(), pixels.y},
                                       {pixels.x, pixels.y}}};
    std::array<Vec2, 4> texels;
    // Corners and texels both count rows downward here, so subtracting is enough and no flip is
    // needed.
    std::ranges::transform(corners, texels.begin(), [&](Vec2 point) { return point - corner; });
    appendQuad(batch_, corners, texels, size, colors::kWhite.withAlpha(opacity));
}

bool Canvas::makeSheet(Size size) {
    if (sheet_ && sheetSize_ == size) return true;
    // As the pictures are, so that laying it is drawing as any picture is drawn. It lies pixel on
    // pixel, so that filtering mixes in no neighbour.
    SDL_Texture* sheet =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(size.width), static_cast<int>(size.height));
    // On failure the old sheet and its size stay in use.
    if (sheet) {
        SDL_SetTextureScaleMode(sheet, SDL_ScaleModeLinear);
        sheet_.reset(sheet);
        sheetSize_ = size;
    }
    wantedSheet_ = sheetSize_;  // a sheet that cannot be made is not asked for again
    return sheet != nullptr;
}

// Notes the size wanted; makeSheet does the work later. Without a group, one side doubles at a
// time, up to the frame's size: for 1920 by 1080, a sheet of 960 by 540 goes to 1920 by 540 and
// then to 1920 by 1080.
void Canvas::growSheet(Size group) {
    Size size = wantedSheet_;
    if (group.width > 0) {
        size = {std::max(size.width, group.width), std::max(size.height, group.height)};
    } else if (size.width < frame_.width) {
        size.width *= 2;  // first across, where most figures are wider than they are tall
    } else {
        size.height *= 2;
    }
    wantedSheet_ = {std::min(size.width, frame_.width), std::min(size.height, frame_.height)};
}

// Fills the sheet in shelves from left to right, each as high as its tallest spot. On a sheet 100
// wide, 60 by 20 goes to (0, 0); 50 by 30 would then reach 110, so it opens a new shelf at (0,
// 20).
std::optional<Rect> Canvas::placeOnSheet(Size size) {
    if (shelf_.x + size.width > sheetSize_.width) {
        shelf_ = {0, shelf_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (size.width > sheetSize_.width || shelf_.y + size.height > sheetSize_.height) return {};
    const Rect spot{shelf_.x, shelf_.y, size.width, size.height};
    shelf_.x += size.width;
    shelfHeight_ = std::max(shelfHeight_, size.height);
    return spot;
}

// Returns to the frame, replays what was held in order and frees the whole sheet for new groups.
// The target changes first, because the replay reads the sheet as a texture.
void Canvas::layHeldOnFrame() {
    if (std::exchange(onSheet_, false)) SDL_SetRenderTarget(renderer_, nullptr);
    for (const Held& held : held_) {
        const SDL_Rect pixels = wholePixels(held.pixels);
        switch (held.kind) {
            case Held::Kind::Draw: drawBatch(renderer_, heldBatches_[held.batch]); break;
            case Held::Kind::Clip: SDL_RenderSetClipRect(renderer_, &pixels); break;
            case Held::Kind::Lay: lay(held); break;
        }
    }
    held_.clear();
    cells_.clear();
    holding_ = false;
    // Just the count restarts; the batches keep their storage for send to fill again.
    heldBatchCount_ = 0;
    shelf_ = {};
    shelfHeight_ = 0;
    // holding_ has to be false by now, or the clip would be queued again instead of replacing the
    // last one replayed.
    applyClip();
}

// Copies the group's marked cells from its spot to its place on the frame. The cells do not
// overlap, so no pixel is blended twice at the group's opacity.
void Canvas::lay(const Held& group) {
    layBatch_.vertices.clear();
    layBatch_.indices.clear();
    layBatch_.texture = sheet_.get();
    const Vec2 toSpot{group.spot.x - group.pixels.x, group.spot.y - group.pixels.y};
    for (std::size_t i = group.firstCell; i < group.firstCell + group.cellCount; ++i) {
        // Upright, as a picture that the frame shows unturned.
        const Rect& cell = cells_[i];
        const std::array<Vec2, 4> corners{{{cell.x, cell.top()},
                                           {cell.right(), cell.top()},
                                           {cell.right(), cell.y},
                                           {cell.x, cell.y}}};
        std::array<Vec2, 4> texels;
        std::ranges::transform(corners, texels.begin(),
                               [&](Vec2 corner) { return corner + toSpot; });
        appendQuad(layBatch_, corners, texels, sheetSize_, colors::kWhite.withAlpha(group.opacity));
    }
    drawBatch(renderer_, layBatch_);
}

void Canvas::FreeTexture::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

// Quads gathered so far belong to the old clip, so they are sent first. Since the new area is cut
// to the current one, a nested clip cannot widen what is visible.
void Canvas::pushClip(const Rect& area) {
    send();
    areas_.push_back(overlap(area, visibleArea()));
    applyClip();
}

// Must match an earlier pushClip, so that the whole design area at the bottom of areas_ is left.
void Canvas::popClip() {
    send();
    areas_.pop_back();
    applyClip();
}

// Puts the clip where the next quads go. In a group it takes effect on the sheet at once, cut to
// the group's spot so that it cannot spill onto a neighbour. Between held groups it is queued for
// the replay, and otherwise it goes straight to the renderer.
void Canvas::applyClip() {
    const Rect pixels = clipPixels();
    if (group_) {
        const SDL_Rect onSheet = wholePixels(overlap(pixels, group_->spot));
        SDL_RenderSetClipRect(renderer_, &onSheet);
    } else if (holding_) {
        held_.push_back({.kind = Held::Kind::Clip, .pixels = pixels});
    } else {
        const SDL_Rect clip = wholePixels(pixels);
        SDL_RenderSetClipRect(renderer_, areas_.size() > 1 ? &clip : nullptr);
    }
}

Rect Canvas::clipPixels() const {
    const Rect area = toPixels_.apply(visibleArea());
    const Vec2 from = rounded({area.x, area.y}), to = rounded({area.right(), area.top()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// At 2 pixels per unit, x = 3.3 becomes 6.6, is rounded to 7 and comes back as 3.5.
Vec2 Canvas::snapToPixel(Vec2 worldPoint) const {
    return toPixels_.inverse().apply(rounded(toPixels_.apply(worldPoint)));
}

void Canvas::flush() {
    send();
    // An open group is still being drawn on the sheet, so laying waits until it has ended.
    if (!group_ && holding_) layHeldOnFrame();
}

void Canvas::send() {
    if (batch_.vertices.empty()) return;
    if (recording_) recording_->push_back(batch_);
    // In a group or a kept picture the target is already the right texture, so the batch is drawn
    // at once. The frame's own quads must wait, or they would land on the sheet.
    if (holding_ && !group_ && !keeping_) {
        if (heldBatchCount_ == heldBatches_.size()) heldBatches_.emplace_back();
        Batch& kept = heldBatches_[heldBatchCount_];
        kept.texture = batch_.texture;
        kept.blended = batch_.blended;
        kept.vertices.assign(batch_.vertices.begin(), batch_.vertices.end());
        kept.indices.assign(batch_.indices.begin(), batch_.indices.end());
        // Refers to the batch by index, since heldBatches_ may move its elements as it grows.
        held_.push_back({.kind = Held::Kind::Draw, .batch = heldBatchCount_++});
    } else {
        drawBatch(renderer_, batch_);
    }
    batch_.vertices.clear();
    batch_.indices.clear();
}

}  // namespace engine
