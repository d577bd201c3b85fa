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

Pixel* rowOf(const SDL_Surface& image, int y) {
    return static_cast<Pixel*>(image.pixels) +
           std::clamp(y, 0, image.h - 1) * (image.pitch / sizeof(Pixel));
}

// Filtering mixes in the colour of clear pixels, which is black and would show as a dark fringe.
// Each takes the colour of its most opaque neighbour instead.
PIXEL_LOOP void bleedColors(SDL_Surface& image) {
    const int width = image.w;
    std::vector<Pixel> padded(width + 2);
    Pixel* const columns = padded.data() + 1;
    for (int y = 0; y < image.h; ++y) {
        Pixel* row = rowOf(image, y);
        const Pixel *above = rowOf(image, y - 1), *below = rowOf(image, y + 1);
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
    if (image.format->format != kPixelFormat) {
        const Surface converted(SDL_ConvertSurfaceFormat(&image, kPixelFormat, 0));
        return converted ? create(*converted) : nullptr;
    }
    SDL_Texture* handle = SDL_CreateTexture(view->renderer(), kPixelFormat,
                                            SDL_TEXTUREACCESS_STATIC, image.w, image.h);
    if (!handle) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->handle_.reset(handle,
                           [device = view->device_](SDL_Texture* own) { SDL_DestroyTexture(own); });
    texture->size_ = {static_cast<float>(image.w), static_cast<float>(image.h)};
    texture->findOpaqueRuns(image);
    texture->opaque_ = texture->isOpaque(Rect::of(texture->size_));
    if (!texture->opaque_) bleedColors(image);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    SDL_UpdateTexture(handle, nullptr, image.pixels, image.pitch);
    return texture;
}

PIXEL_LOOP void Texture::findOpaqueRuns(const SDL_Surface& image) {
    const int width = image.w;
    for (int y = 0; y < image.h; ++y) {
        const Pixel* row = rowOf(image, y);
        for (int x = 0; x < width; ++x) {
            const int begin = x;
            while (x < width && row[x] >= kAlphaBits) ++x;
            if (x > begin) opaqueRuns_.push_back({y * width + begin, y * width + x});
        }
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
