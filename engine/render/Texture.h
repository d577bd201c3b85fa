// Pictures on the renderer. A texture is shared by whoever shows it and freed with its last user.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture {
public:
    // Uploads to the director's view, and may alter `image` on the way. Null when it cannot, with
    // the reason left in SDL's error.
    static std::shared_ptr<const Texture> create(SDL_Surface& image);
    // Reads a picture file. A PNG is decoded a band of rows at a time, as it is uploaded, so that
    // it is never whole in memory beside its texture. Null when it cannot, a damaged PNG among
    // them, with the reason left in SDL's error.
    static std::shared_ptr<const Texture> load(const std::filesystem::path& file);

    // In pixels.
    Size size() const { return size_; }
    SDL_Texture* handle() const { return handle_.get(); }

    bool isOpaque() const { return opaque_; }
    // Whether nothing shows through this part (pixels from the top left).
    bool isOpaque(const Rect& part) const;

private:
    // Pixels are counted row after row.
    struct Run {
        int begin, end;
    };

    // Fills a band of 32-bit pixels with `count` rows from `top` on, after the row above them and
    // before the row below them, which are clear beyond the picture.
    using ReadBand = std::function<bool(int top, int count, SDL_Surface& band)>;

    static std::shared_ptr<const Texture> create(int width, int height, const ReadBand& readBand);
    bool upload(const ReadBand& readBand);
    void findOpaqueRuns(const std::uint32_t* row, int y);

    std::shared_ptr<SDL_Texture> handle_;
    Size size_;
    std::vector<Run> opaqueRuns_;
    bool opaque_ = false;
};
using TexturePtr = std::shared_ptr<const Texture>;

// A part of a texture. Without a texture it is empty.
struct Picture {
    TexturePtr texture;
    Rect source;  // pixels from the top left

    static Picture whole(TexturePtr texture);
};

class TextureCache {
public:
    // Decodes the file only if nobody is using it already. Null, and logged, when it cannot.
    TexturePtr load(const std::string& path);

private:
    std::map<std::string, std::weak_ptr<const Texture>> loaded_;
};

TextureCache& textures();

}  // namespace engine
