#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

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

// A picture is decoded, converted and uploaded so many rows at a time: a full copy of a map's tiles
// would be a tenth of all the game's memory.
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

// A PNG file's rows, read from the top in the pixel format, for a picture that is never whole in
// memory. libpng reports a damaged file by jumping back to where its call began, past any
// destructor, so each call is made from a function that holds none.
class PngRows {
public:
    explicit PngRows(SDL_RWops& file)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &fail, &ignore)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        if (png_) png_set_read_fn(png_, &file, &readBytes);
    }
    ~PngRows() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // What the file turned out to be: Rows to be read one after another, or Whole for a PNG whose
    // rows cannot be, such as an interlaced one, which gives them in several passes. Damaged
    // leaves libpng's reason in SDL's error.
    enum class Found { Rows, Whole, NoPng, Damaged };

    Found start() {
        if (!info_) {
            SDL_OutOfMemory();
            return Found::Damaged;
        }
        // Only the signature tells another kind of picture from a PNG; past it, a fault is damage.
        png_byte signature[8];
        const std::size_t count = SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(png_)),
                                             signature, 1, sizeof signature);
        if (png_sig_cmp(signature, 0, count) != 0) return Found::NoPng;
        png_set_sig_bytes(png_, static_cast<int>(count));
        if (setjmp(png_jmpbuf(png_))) return Found::Damaged;
        png_read_info(png_, info_);
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return Found::Whole;
        // Whatever the file holds becomes 8 bits each of red, green, blue and alpha.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        width_ = static_cast<int>(png_get_image_width(png_, info_));
        height_ = static_cast<int>(png_get_image_height(png_, info_));
        const bool inPixels =
            png_get_rowbytes(png_, info_) == static_cast<std::size_t>(width_) * sizeof(Pixel);
        return inPixels ? Found::Rows : Found::Whole;
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // The next `count` rows, into those of `band` from `first` on. False, with the reason left in
    // SDL's error, when the file is damaged.
    bool read(SDL_Surface& band, int first, int count) {
        if (setjmp(png_jmpbuf(png_))) return false;
        for (int y = first; y < first + count; ++y) {
            png_read_row(png_, reinterpret_cast<png_bytep>(rowOf(band, y)), nullptr);
        }
        return true;
    }

private:
    static void readBytes(png_structp png, png_bytep bytes, std::size_t count) {
        if (SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(png)), bytes, 1, count) != count) {
            png_error(png, "the file ends early");
        }
    }
    static void fail(png_structp png, png_const_charp message) {
        SDL_SetError("%s", message);
        png_longjmp(png, 1);
    }
    static void ignore(png_structp, png_const_charp) {}

    png_structp png_;
    png_infop info_;
    int width_ = 0, height_ = 0;
};

}  // namespace

TexturePtr Texture::create(SDL_Surface& image) {
    SDL_SetSurfaceBlendMode(&image, SDL_BLENDMODE_NONE);
    return create(image.w, image.h, [&](int top, int count, SDL_Surface& band) {
        const SDL_Rect withNeighbours{0, top - 1, image.w, count + 2};
        SDL_FillRect(&band, nullptr, 0);
        return SDL_BlitSurface(&image, &withNeighbours, &band, nullptr) == 0;
    });
}

TexturePtr Texture::load(const std::filesystem::path& file) {
    const Owned<SDL_RWops, SDL_RWclose> png(SDL_RWFromFile(file.c_str(), "rb"));
    if (!png) return nullptr;
    PngRows rows(*png);
    const PngRows::Found found = rows.start();
    if (found == PngRows::Found::Damaged) return nullptr;
    if (found != PngRows::Found::Rows) {
        // Another kind of picture, or a PNG whose chunks before its rows were all found whole:
        // the other decoder loops for ever on one that ends among them.
        const Surface image(IMG_Load(file.c_str()));
        return image ? create(*image) : nullptr;
    }
    // Each band after the first begins with the two rows that ended the band before, as read.
    const int height = rows.height();
    return create(rows.width(), height, [&](int top, int count, SDL_Surface& band) {
        const int kept = top == 0 ? 1 : 2;
        if (top == 0) {
            std::memset(band.pixels, 0, band.pitch);
        } else {
            std::memmove(band.pixels, rowOf(band, band.h - 2), 2 * band.pitch);
        }
        const int toRead = std::min(count + 2, height + 1 - top) - kept;
        std::memset(rowOf(band, kept + toRead), 0, (band.h - kept - toRead) * band.pitch);
        return rows.read(band, kept, toRead);
    });
}

TexturePtr Texture::create(int width, int height, const ReadBand& readBand) {
    const View* view = director().view();
    if (!view) {
        SDL_SetError("there is no view yet");
        return nullptr;
    }
    SDL_Texture* handle =
        SDL_CreateTexture(view->renderer(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->handle_.reset(handle,
                           [device = view->device_](SDL_Texture* own) { SDL_DestroyTexture(own); });
    texture->size_ = {static_cast<float>(width), static_cast<float>(height)};
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    if (!texture->upload(readBand)) return nullptr;
    texture->opaque_ = texture->isOpaque(Rect::of(texture->size_));
    return texture;
}

bool Texture::upload(const ReadBand& readBand) {
    const int width = static_cast<int>(size_.width), height = static_cast<int>(size_.height);
    // With room for the neighbouring row on either side: as read, and as it is uploaded.
    const auto makeBand = [&] {
        return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, std::min(height, kBandRows) + 2, 32,
                                                      kPixelFormat));
    };
    const Surface band = makeBand(), bled = makeBand();
    if (!band || !bled) return false;
    for (int top = 0; top < height; top += kBandRows) {
        const SDL_Rect rows{0, top, width, std::min(height - top, kBandRows)};
        if (!readBand(top, rows.h, *band)) return false;
        for (int y = 0; y < rows.h; ++y) findOpaqueRuns(rowOf(*band, y + 1), top + y);
        std::memcpy(bled->pixels, band->pixels, static_cast<std::size_t>(band->h) * band->pitch);
        bleedColors(*bled);
        if (SDL_UpdateTexture(handle(), &rows, rowOf(*bled, 1), bled->pitch) != 0) return false;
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

    TexturePtr texture = Texture::load(files().assetPath(path));
    if (!texture) logError("cannot read %s: %s", path.c_str(), SDL_GetError());
    known = texture;
    return texture;
}

}  // namespace engine
