#include "engine/text/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>

#include "engine/base/Log.h"
#include "engine/render/Device.h"

namespace engine {
namespace {

struct FontFile {
    std::string path;
    int face = 0;
};

const FcChar8* bytesOf(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

bool belongsTo(const FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    return FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch &&
           FcStrCmpIgnoreCase(name, bytesOf(family.c_str())) == 0;
}

bool showsChinese(const FcPattern* font) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, U'龙');
}

std::optional<FontFile> findFont(const std::string& family) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
    if (!config || !wish) return std::nullopt;
    if (!family.empty()) FcPatternAddString(wish.get(), FC_FAMILY, bytesOf(family.c_str()));
    FcPatternAddString(wish.get(), FC_LANG, bytesOf("zh-cn"));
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
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(font, FC_INDEX, 0, &file.face);
    return file;
}

}  // namespace

class Fonts::Library {
public:
    Library() { TTF_Init(); }
    ~Library() {
        open_.clear();
        TTF_Quit();
    }

    // Null, and logged the first time, when there is no such font.
    TTF_Font* font(const std::string& family, int pixelSize) {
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

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

TexturePtr Fonts::rasterise(const std::string& text, const std::string& family, int pixelSize) {
    if (!library_) library_ = std::make_unique<Library>();
    TTF_Font* font = library_->font(family, pixelSize);
    if (!font) return nullptr;
    const Surface image(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    TexturePtr texture = image ? Texture::create(*image) : nullptr;
    if (!texture) logError("cannot draw the text \"%s\": %s", text.c_str(), SDL_GetError());
    return texture;
}

}  // namespace engine
