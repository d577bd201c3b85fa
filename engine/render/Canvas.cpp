#include "engine/render/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kQuadsPerBatch = 1024;
constexpr std::array kQuadIndices{0, 1, 3, 1, 2, 3};

// SDL's software renderer cuts the fractions off an upright quad's place, size and source. Whole
// pixels leave it no seams, and this much of a texel keeps 63.99999 from becoming 63.
constexpr float kSoftwareNudge = 0.01f;

static_assert(sizeof(Canvas::Vertex) == sizeof(SDL_Vertex));

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Vec2 rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.right(), b.right()) - x, 0.0f),
            std::max(std::min(a.top(), b.top()) - y, 0.0f)};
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
    const Vec2 diagonal = quad[3].position - quad[1].position;
    return quad[0].position.x == quad[1].position.x && diagonal.x * diagonal.y > 0;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer)
    : renderer_(renderer), isSoftware_(isSoftware(renderer)), areas_(1) {
    batch_.vertices.reserve(kQuadsPerBatch * 4);
    batch_.indices.reserve(kQuadsPerBatch * kQuadIndices.size());
}

void Canvas::begin(Size pixels, Size design) {
    toPixels_ = {
        {pixels.width / design.width, 0}, {0, -pixels.height / design.height}, {0, pixels.height}};
    areas_.assign(1, Rect::of(design));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Canvas::draw(const Texture& texture, const Rect& source, const Rect& target,
                  const Transform& toWorld, Color color) {
    addQuad(&texture, texture.isOpaque(), source, target, toWorld, color);
}

void Canvas::drawOpaque(const Texture& texture, const Rect& source, const Rect& target,
                        const Transform& toWorld, Color color) {
    addQuad(&texture, true, source, target, toWorld, color);
}

void Canvas::fill(const Rect& target, const Transform& toWorld, Color color) {
    addQuad(nullptr, true, {}, target, toWorld, color);
}

void Canvas::addQuad(const Texture* texture, bool opaque, const Rect& source, const Rect& target,
                     const Transform& toWorld, Color color) {
    const Rect seen = overlap(toWorld.apply(target), visibleArea());
    if (color.a == 0 || !(seen.width > 0 && seen.height > 0)) return;

    SDL_Texture* handle = texture ? texture->handle() : nullptr;
    const bool blended = !opaque || color.a < 255;
    const bool isFull = batch_.vertices.size() == kQuadsPerBatch * 4;
    if (handle != batch_.texture || blended != batch_.blended || isFull) flush();
    batch_.texture = handle;
    batch_.blended = blended;

    const int first = static_cast<int>(batch_.vertices.size());
    // Each corner is mapped by itself, so that neighbouring quads meet in the very same points.
    const Transform toPixels = toPixels_ * toWorld;
    const Size texels = texture ? texture->size() : Size{1, 1};
    const float nudge = isSoftware_ ? kSoftwareNudge : 0;
    const auto corners = cornersOf(target), sourceCorners = cornersOf(source);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 position = toPixels.apply(corners[i]);
        const Vec2 texel = sourceCorners[3 - i];  // its rows count downward
        batch_.vertices.push_back({isSoftware_ ? rounded(position) : position,
                                   color,
                                   {std::min((texel.x + nudge) / texels.width, 1.0f),
                                    std::min((texel.y + nudge) / texels.height, 1.0f)}});
    }
    const int turn = isSoftware_ && needsOtherDiagonal(&batch_.vertices[first]);
    for (const int index : kQuadIndices) batch_.indices.push_back(first + (index + turn) % 4);
}

bool Canvas::beginGroup() {
    flush();
    int width = 0, height = 0, groupWidth = 0, groupHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);  // so that it lies pixel on pixel
    if (group_) SDL_QueryTexture(group_.get(), nullptr, nullptr, &groupWidth, &groupHeight);
    if (groupWidth != width || groupHeight != height) {
        group_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height));
    }
    if (!group_ || SDL_SetRenderTarget(renderer_, group_.get()) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    applyClip();  // each target has a clip of its own
    return true;
}

void Canvas::endGroup(std::uint8_t opacity) {
    flush();
    SDL_SetRenderTarget(renderer_, nullptr);
    applyClip();
    SDL_SetTextureBlendMode(group_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(group_.get(), opacity);
    SDL_RenderCopy(renderer_, group_.get(), nullptr, nullptr);
}

void Canvas::FreeTexture::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void Canvas::pushClip(const Rect& area) {
    flush();
    areas_.push_back(overlap(area, visibleArea()));
    applyClip();
}

void Canvas::popClip() {
    flush();
    areas_.pop_back();
    applyClip();
}

void Canvas::applyClip() {
    const Rect area = toPixels_.apply(visibleArea());
    const Vec2 from = rounded({area.x, area.y}), size = rounded({area.right(), area.top()}) - from;
    const SDL_Rect clip{static_cast<int>(from.x), static_cast<int>(from.y),
                        static_cast<int>(size.x), static_cast<int>(size.y)};
    SDL_RenderSetClipRect(renderer_, areas_.size() > 1 ? &clip : nullptr);
}

Vec2 Canvas::snapToPixel(Vec2 worldPoint) const {
    return toPixels_.inverse().apply(rounded(toPixels_.apply(worldPoint)));
}

void Canvas::flush() {
    if (batch_.vertices.empty()) return;
    const SDL_BlendMode mode = batch_.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (batch_.texture) {
        SDL_SetTextureBlendMode(batch_.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, batch_.texture,
                       reinterpret_cast<const SDL_Vertex*>(batch_.vertices.data()),
                       static_cast<int>(batch_.vertices.size()), batch_.indices.data(),
                       static_cast<int>(batch_.indices.size()));
    if (recording_) recording_->push_back(batch_);
    batch_.vertices.clear();
    batch_.indices.clear();
}

}  // namespace engine
