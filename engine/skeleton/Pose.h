// Where a figure's bones stand and what its slots show. Every frame builds it anew: the rest pose,
// and then each playing animation over the ones before.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Canvas;
struct Animation;
struct SkeletonData;

class Pose {
public:
    // Allocates only the first time.
    void rest(const SkeletonData& data);
    void apply(const Animation& animation, float time);
    // Puts the bones where they stand in the world, for the two below.
    void place(const SkeletonData& data, const Transform& toWorld);
    // The upright boxes, in the world, around the pictures shown.
    std::span<const Rect> boxes(const SkeletonData& data);
    void draw(const SkeletonData& data, Canvas& canvas, Color color) const;

    // Remembers the bones and pictures, for a figure that keeps its picture while it lies still.
    void keep();
    void forget() { hasKept_ = false; }
    // Whether the bones and pictures are as they were at the last keep.
    bool isAsKept() const;

private:
    // Relative to the rest pose.
    struct Joint {
        float turn = 0;
        Vec2 move, scale{1, 1};

        bool operator==(const Joint&) const = default;
    };
    std::vector<Joint> joints_;
    std::vector<Transform> boneToWorld_;
    std::vector<int> pictures_;  // by slot
    std::vector<Rect> boxes_;
    bool hasKept_ = false;
    std::vector<Joint> keptJoints_;
    std::vector<int> keptPictures_;
};

}  // namespace engine
