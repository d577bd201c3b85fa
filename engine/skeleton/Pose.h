// Where a figure's bones stand and what its slots show. Every frame builds it anew: the rest pose,
// and then each playing animation over the ones before.
#pragma once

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
    void draw(const SkeletonData& data, Canvas& canvas, const Transform& toWorld, Color color);

private:
    // Relative to the rest pose.
    struct Joint {
        float turn = 0;
        Vec2 move, scale{1, 1};
    };
    std::vector<Joint> joints_;
    std::vector<Transform> boneToWorld_;
    std::vector<int> pictures_;  // by slot
};

}  // namespace engine
