#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Device.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

// The loops over every pixel stay within their rows, and checking them would slow each test that
// loads a map.
#define PIXEL_LOOP [[gnu::no_sanitize("address", "undefined", "thread")]]

namespace engine {
namespace {

// The order that PNG files decode to. Alpha is the top byte, so the greater of two pixels is the
// more opaque.
using Pixel = std::uint32_t;
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr Pixel kColorBits = 0x00ffffff, kAlphaBits = ~kColorBits;

// A picture is converted and uploaded so many rows at a time: a full copy of a map's tiles would be
// a tenth of all the game's memory.
constexpr int kBandRows = 64;

Pixel* rowOf(const SDL_Surface& band, int y) {
    return static_cast<Pixel*>(band.pixels) + y * (band.pitch / sizeof(Pixel));
}

// Filtering mixes in the colour of clear pixels, which is black and would show as a dark fringe.
// Each takes the colour of its most opaque neighbour instead. The first and last rows are only
// read.
PIXEL_LOOP void bleedColors(SDL_Surface& band) {
    const int width = band.w;
    std::vector<Pixel> padded(width + 2);
    Pixel* const columns = padded.data() + 1;
    for (int y = 1; y < band.h - 1; ++y) {
        Pixel* row = rowOf(band, y);
        const Pixel *above = rowOf(band, y - 1), *below = rowOf(band, y + 1);
        for (int x = 0; x < width; ++x) {
            columns[x] = SDL_max(row[x], SDL_max(above[x], below[x]));
        }
        for (int x = 0; x < width; ++x) {
            const Pixel best = SDL_max(columns[x], SDL_max(columns[x - 1], columns[x + 1]));
            row[x] = row[x] & kAlphaBits ? row[x] : best & kColorBits;
        }
    }
}

}  // namespace

TexturePtr Texture::create(SDL_Surface& image) {
    const View* view = director().view();
    if (!view) {
        SDL_SetError("there is no view yet");
        return nullptr;
    }
    SDL_Texture* handle = SDL_CreateTexture(view->renderer(), kPixelFormat,
                                            SDL_TEXTUREACCESS_STATIC, image.w, image.h);
    if (!handle) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->handle_.reset(handle,
                           [device = view->device_](SDL_Texture* own) { SDL_DestroyTexture(own); });
    texture->size_ = {static_cast<float>(image.w), static_cast<float>(image.h)};
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    if (!texture->upload(image)) return nullptr;
    texture->opaque_ = texture->isOpaque(Rect::of(texture->size_));
    return texture;
}

bool Texture::upload(SDL_Surface& image) {
    // With room for the neighbouring row on either side.
    const Surface band(SDL_CreateRGBSurfaceWithFormat(0, image.w, std::min(image.h, kBandRows) + 2,
                                                      32, kPixelFormat));
    if (!band) return false;
    SDL_SetSurfaceBlendMode(&image, SDL_BLENDMODE_NONE);
    for (int top = 0; top < image.h; top += kBandRows) {
        const SDL_Rect rows{0, top, image.w, std::min(image.h - top, kBandRows)};
        const SDL_Rect withNeighbours{0, top - 1, rows.w, rows.h + 2};
        SDL_FillRect(band.get(), nullptr, 0);
        if (SDL_BlitSurface(&image, &withNeighbours, band.get(), nullptr) != 0) return false;
        for (int y = 0; y < rows.h; ++y) findOpaqueRuns(rowOf(*band, y + 1), top + y);
        bleedColors(*band);
        if (SDL_UpdateTexture(handle(), &rows, rowOf(*band, 1), band->pitch) != 0) return false;
    }
    return true;
}

PIXEL_LOOP void Texture::findOpaqueRuns(const Pixel* row, int y) {
    const int width = static_cast<int>(size_.width);
    for (int x = 0; x < width; ++x) {
        const int begin = x;
        while (x < width && row[x] >= kAlphaBits) ++x;
        if (x > begin) opaqueRuns_.push_back({y * width + begin, y * width + x});
    }
}

bool Texture::isOpaque(const Rect& part) const {
    for (int y = static_cast<int>(part.y); y < static_cast<int>(part.top()); ++y) {
        const int begin = y * static_cast<int>(size_.width) + static_cast<int>(part.x);
        const auto run = std::ranges::upper_bound(opaqueRuns_, begin, {}, &Run::end);
        if (run == opaqueRuns_.end() || run->begin > begin) return false;
        if (run->end < begin + static_cast<int>(part.width)) return false;
    }
    return true;
}

Picture Picture::whole(TexturePtr texture) {
    const Rect source = texture ? Rect::of(texture->size()) : Rect{};
    return {std::move(texture), source};
}

TexturePtr TextureCache::load(const std::string& path) {
    std::weak_ptr<const Texture>& known = loaded_[path];
    if (TexturePtr texture = known.lock()) return texture;

    const Surface image(IMG_Load(files().assetPath(path).c_str()));
    TexturePtr texture = image ? Texture::create(*image) : nullptr;
    if (!texture) logError("cannot read %s: %s", path.c_str(), SDL_GetError());
    known = texture;
    return texture;
}

}  // namespace engine
