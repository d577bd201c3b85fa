// A skeleton file and its atlas, read and checked: every index in here is valid, and no list of
// keys is empty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// For a bone without a parent, and a slot without a picture.
inline constexpr int kNoIndex = -1;

// Keys are relative to the rest pose: turns and moves add to it, scales multiply it.
enum class Channel { Rotate, Move, Scale };

struct Animation {
    struct BoneKey {
        float time;
        Vec2 value;            // a turn is its x
        float (*ease)(float);  // on the way to the next key
    };
    struct BoneLine {
        int bone;
        Channel channel;
        std::vector<BoneKey> keys;
    };
    struct SlotKey {
        float time;
        int picture;
    };
    struct SlotLine {
        int slot;
        std::vector<SlotKey> keys;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneLine> bones;
    std::vector<SlotLine> slots;
};

struct SkeletonData {
    struct Bone {
        std::string name;
        int parent;  // comes before its children
        Vec2 position;
        float rotation;
    };
    struct Slot {
        std::string name;
        int bone, picture;
    };
    struct Piece {
        std::string name;
        Rect source;
        Rect target;  // around the joint that it hangs on
    };

    // Nothing, and one error line, when one of the files is missing or malformed.
    static std::optional<SkeletonData> read(const std::string& json, const std::string& atlas);

    std::string path;
    TexturePtr texture;
    std::vector<Piece> pictures;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back to front
    std::vector<Animation> animations;
    // No mix of the animations draws outside it.
    Rect bounds;
};

}  // namespace engine
