/*
 * Turns a sheet's property list into named parts of one shared texture, each stored with the path
 * of its sheet so that removal can find it again.
 */
#include "engine/render/FrameCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

Rect rectOf(const ValueMap& frame) {
    const auto number = [&](std::string_view key) { return member(frame, key).asFloat(); };
    return {number("x"), number("y"), number("width"), number("height")};
}

}  // namespace

void FrameCache::addSheet(const std::string& path) {
    const std::optional<Value> sheet = files().readPropertyList(path);
    if (!sheet) return;
    const std::string image = member(sheet->asMap(), "image").asString();
    const ValueMap& entries = member(sheet->asMap(), "frames").asMap();
    if (image.empty() || entries.empty()) {
        logError("cannot read %s: a sheet needs an image and frames", path.c_str());
        return;
    }
    // The texture cache holds only weak references, so the frames stored below are what keep this
    // picture loaded after the return.
    const TexturePtr texture = textures().load(assetBeside(path, image));
    if (!texture) return;

    for (const auto& [name, entry] : entries) {
        const Rect source = rectOf(entry.asMap());
        // A frame at x 48, 32 wide, ends at 80 and is refused on a 64-pixel picture; the sheet's
        // other frames still load.
        if (source.width > 0 && source.height > 0 && Rect::of(texture->size()).encloses(source)) {
            frames_[name] = {{texture, source}, path};
        } else {
            logError("%s: the frame %s is not a part of the picture", path.c_str(), name.c_str());
        }
    }
}

void FrameCache::removeSheet(const std::string& path) {
    // A name since taken over by another sheet carries that sheet's path and stays.
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == path; });
}

Picture FrameCache::get(const std::string& name) const {
    const auto found = frames_.find(name);
    if (found != frames_.end()) return found->second.picture;
    logError("no loaded sheet has the frame %s", name.c_str());
    return {};
}

}  // namespace engine
