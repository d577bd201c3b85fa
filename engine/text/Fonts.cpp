/*
 * Turns a string and a style into a texture. Fontconfig picks a font file, SDL_ttf renders the
 * text, and the colours, outline and shadow are then layered in software. From SDL_ttf's images
 * only the alpha is kept, as a coverage map; the layers are mixed as premultiplied floats and
 * become straight 8-bit colour in the last step. Font searches and open fonts are cached in a
 * library that the first text creates, failures included.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Device.h"

namespace engine {
namespace {

struct FontFile {
    std::string path;
    int face = 0;
};

const FcChar8* bytesOf(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Compares only the first family name that the font lists, ignoring case.
bool belongsTo(const FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    return FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch &&
           FcStrCmpIgnoreCase(name, bytesOf(family.c_str())) == 0;
}

// One simplified character stands for the whole script.
bool showsChinese(const FcPattern* font) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, U'龙');
}

// Takes the closest font that either bears the wished name or can show Chinese, so a named family
// is accepted even without Chinese. When none qualifies, the closest of all is used. Nothing only
// when fontconfig fails, has no fonts, or gives no file.
std::optional<FontFile> findFont(const std::string& family) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
    if (!config || !wish) return std::nullopt;
    if (!family.empty()) FcPatternAddString(wish.get(), FC_FAMILY, bytesOf(family.c_str()));
    FcPatternAddString(wish.get(), FC_LANG, bytesOf("zh-cn"));
    // Fontconfig needs both substitutions before sorting, or the order it gives is not reliable.
    FcConfigSubstitute(config.get(), wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());

    FcResult result;
    const Owned<FcFontSet, FcFontSetDestroy> sorted(
        FcFontSort(config.get(), wish.get(), FcFalse, nullptr, &result));
    if (!sorted || sorted->nfont == 0) return std::nullopt;
    const std::span candidates(sorted->fonts, sorted->nfont);
    const auto suitable = std::ranges::find_if(candidates, [&](const FcPattern* font) {
        return belongsTo(font, family) || showsChinese(font);
    });
    const FcPattern* font = suitable == candidates.end() ? candidates.front() : *suitable;

    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    // The path belongs to the sorted set, so it is copied before that set is freed on return.
    FontFile file{reinterpret_cast<const char*>(path)};
    // Left at 0 when the pattern has no index. A collection file holds several faces, so the path
    // alone would not do.
    FcPatternGetInteger(font, FC_INDEX, 0, &file.face);
    return file;
}

}  // namespace

class Fonts::Library {
public:
    Library() { TTF_Init(); }
    ~Library() {
        // Members are destroyed only after this body, so the fonts are closed by hand while
        // SDL_ttf is still running.
        open_.clear();
        TTF_Quit();
    }

    // Null, and logged the first time, when there is no such font.
    TTF_Font* font(const std::string& family, int pixelSize) {
        // The entry exists before the font is opened, so a failure stays as null: later calls
        // return it without another try or log line.
        const auto [entry, isNew] = open_.try_emplace({family, pixelSize});
        if (!isNew) return entry->second.get();
        if (const std::optional<FontFile>& found = file(family)) {
            entry->second.reset(TTF_OpenFontIndex(found->path.c_str(), pixelSize, found->face));
            if (entry->second) TTF_SetFontHinting(entry->second.get(), TTF_HINTING_LIGHT);
            if (!entry->second) logError("cannot read %s: %s", found->path.c_str(), SDL_GetError());
        }
        return entry->second.get();
    }

private:
    // Sizes of one family share one search. The reference stays valid as families are added, since
    // a map does not move its elements.
    const std::optional<FontFile>& file(const std::string& family) {
        const auto [entry, isNew] = files_.try_emplace(family);
        if (isNew) {
            entry->second = findFont(family);
            if (!entry->second) logError("no font is installed");
        }
        return entry->second;
    }

    std::map<std::string, std::optional<FontFile>> files_;
    std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> open_;
};

// Library is complete from here on, so its owner can delete it.
Fonts::Fonts() = default;
Fonts::~Fonts() = default;

namespace {

// How much of each pixel the letters cover, row after row from the top.
struct Coverage {
    int width = 0, height = 0;
    std::vector<float> amount;

    // Zero outside the map, so compose() can sample shifted layers without checking bounds.
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : amount[y * width + x];
    }
};

// The outline is a state of the cached font, so it is set back to 0 for the next user. The text is
// drawn in opaque white, which leaves the alpha as pure coverage. A failure gives a width of 0.
Coverage coverageOf(TTF_Font* font, const std::string& text, int outline) {
    TTF_SetFontOutline(font, outline);
    const Surface drawn(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    TTF_SetFontOutline(font, 0);
    const Surface image(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0)
                              : nullptr);
    if (!image) return {};
    Coverage coverage{image->w, image->h, std::vector<float>(std::size_t(image->w) * image->h)};
    for (int y = 0; y < image->h; ++y) {
        // Rows are stepped by pitch, which may be more than four bytes per pixel.
        const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w; ++x)
            coverage.amount[y * image->w + x] = row[4 * x + 3] / 255.f;
    }
    return coverage;
}

// Premultiplied, so that layers and neighbours mix without dark fringes.
using Pixel = std::array<float, 4>;

Pixel premultiplied(Color color, float coverage) {
    const float alpha = coverage * color.a / 255.f;
    return {color.r / 255.f * alpha, color.g / 255.f * alpha, color.b / 255.f * alpha, alpha};
}

void lay(Pixel& under, const Pixel& over) {
    for (int i = 0; i < 4; ++i) under[i] = over[i] + under[i] * (1 - over[3]);
}

// The amount must lie within 0 and 1, or a channel could wrap. From 200 to 100 at 0.25 gives 175.
Color mixed(Color a, Color b, float amount) {
    const auto channel = [&](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * amount));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// The layers one over another, widened by the style's stretch.
Surface compose(const Coverage& face, const Coverage& outlined, bool isInked,
                const TextStyle& style) {
    const int dx = static_cast<int>(std::lround(style.shadow.x));
    const int dy = static_cast<int>(std::lround(style.shadow.y));
    const int width = outlined.width + std::abs(dx), height = outlined.height + std::abs(dy);
    // The canvas grows by the shadow's offset, and a negative one pushes the text away from the
    // edge. With dx = -3 and an outlined width of 40, the canvas is 43 wide, the text starts at
    // column 3 and the shadow at 0.
    const int left = std::max(-dx, 0), top = std::max(-dy, 0);
    // The outlined image is larger on all sides, so the face is centred in it: widths of 44 and 40
    // give an inset of 2.
    const int faceLeft = left + (outlined.width - face.width) / 2;
    const int faceTop = top + (outlined.height - face.height) / 2;
    const bool hasShadow = dx != 0 || dy != 0;

    std::vector<Pixel> layers(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        // The gradient spans the face alone: with a height of 21 and faceTop 2, row 12 is halfway.
        // Rows beyond it are clamped to the end colours.
        const float down = face.height > 1 ? float(y - faceTop) / (face.height - 1) : 0;
        const Color tone = mixed(style.top, style.bottom, std::clamp(down, 0.f, 1.f));
        for (int x = 0; x < width; ++x) {
            Pixel& pixel = layers[y * width + x];
            if (hasShadow) {
                lay(pixel, premultiplied(style.shade, outlined.at(x - left - dx, y - top - dy)));
            }
            if (isInked) lay(pixel, premultiplied(style.ink, outlined.at(x - left, y - top)));
            lay(pixel, premultiplied(tone, face.at(x - faceLeft, y - faceTop)));
        }
    }

    // Kept above zero because the sampling below divides by it.
    const float stretch = std::max(style.stretch, 0.1f);
    const int wide = std::max(1, static_cast<int>(std::lround(width * stretch)));
    Surface image(SDL_CreateRGBSurfaceWithFormat(0, wide, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image) return image;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < wide; ++x) {
            // Maps pixel centres, so a stretch of 1 copies columns exactly. At 2, column 0 maps to
            // -0.25: three quarters of column 0 and one quarter of the transparent outside.
            // Truncating instead of floor would make the part negative.
            const float from = (x + 0.5f) / stretch - 0.5f;
            const int first = static_cast<int>(std::floor(from));
            const float part = from - first;
            const auto sample = [&](int column) {
                return column < 0 || column >= width ? Pixel{} : layers[y * width + column];
            };
            const Pixel a = sample(first), b = sample(first + 1);
            Pixel pixel;
            for (int i = 0; i < 4; ++i) pixel[i] = a[i] + (b[i] - a[i]) * part;
            const float alpha = pixel[3];
            for (int i = 0; i < 3; ++i) {
                // The surface holds straight alpha, so the premultiplication is undone; a fully
                // transparent pixel has nothing to divide by.
                const float straight = alpha > 0 ? pixel[i] / alpha : 0;
                row[4 * x + i] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.f, 1.f) * 255));
            }
            row[4 * x + 3] =
                static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255));
        }
    }
    return image;
}

}  // namespace

TexturePtr Fonts::rasterise(const std::string& text, const TextStyle& style, int pixelSize) {
    if (!library_) library_ = std::make_unique<Library>();
    TTF_Font* font = library_->font(style.family, pixelSize);
    // The library has already logged this.
    if (!font) return nullptr;
    const Coverage face = coverageOf(font, text, 0);
    // An outline under half a pixel rounds to none; the face then serves as both shapes, and no
    // ink is laid.
    const int outline = static_cast<int>(std::lround(std::max(style.outline, 0.f)));
    const Surface image = face.width > 0
                              ? compose(face, outline > 0 ? coverageOf(font, text, outline) : face,
                                        outline > 0, style)
                              : nullptr;
    TexturePtr texture = image ? Texture::create(*image) : nullptr;
    if (!texture) logError("cannot draw the text \"%s\": %s", text.c_str(), SDL_GetError());
    return texture;
}

}  // namespace engine
