// The frames of the loaded sprite sheets, by name. Sprites keep their pictures whatever becomes of
// the cache.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class FrameCache {
public:
    // A frame of a name that is already there replaces it.
    void addSheet(const std::string& path);
    // Removes the frames that this sheet still supplies.
    void removeSheet(const std::string& path);
    void clear() { frames_.clear(); }

    bool contains(const std::string& name) const { return frames_.contains(name); }
    // Empty, and logged, when no loaded sheet has the frame.
    Picture get(const std::string& name) const;

private:
    struct Frame {
        Picture picture;
        std::string sheet;
    };
    std::unordered_map<std::string, Frame> frames_;
};

FrameCache& frames();

}  // namespace engine
