/*
 * Turns animation keys into joint values, joint values into world transforms, and those into boxes
 * and draw calls. The order within a frame is rest, apply for each animation, place, and then
 * boxes or draw, which read the transforms that place left. The buffers stay allocated between
 * frames.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

// Needs at least one key, sorted by time. Outside the keys it holds the first or last value.
// Linear keys of 0 at time 1 and 10 at time 3 give 5 at time 2.
Vec2 sample(const std::vector<Animation::BoneKey>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Animation::BoneKey::time);
    if (next == keys.begin()) return next->value;
    const Animation::BoneKey& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The divisor is above zero even when keys share a time, since next is strictly later than
    // time and last is not.
    const float share = last.ease((time - last.time) / (next->time - last.time));
    return last.value + (next->value - last.value) * share;
}

}  // namespace

void Pose::rest(const SkeletonData& data) {
    joints_.assign(data.bones.size(), {});
    boneToWorld_.resize(data.bones.size());
    pictures_.resize(data.slots.size());
    boxes_.reserve(data.slots.size());
    std::ranges::transform(data.slots, pictures_.begin(), &SkeletonData::Slot::picture);
}

void Pose::apply(const Animation& animation, float time) {
    for (const Animation::BoneLine& line : animation.bones) {
        const Vec2 value = sample(line.keys, time);
        // Values are set, not added, so a later animation wins in the channels it has and leaves
        // the others alone.
        Joint& joint = joints_[line.bone];
        switch (line.channel) {
            case Channel::Rotate: joint.turn = value.x; break;
            case Channel::Move: joint.move = value; break;
            case Channel::Scale: joint.scale = value; break;
        }
    }
    for (const Animation::SlotLine& line : animation.slots) {
        const auto next = std::ranges::upper_bound(line.keys, time, {}, &Animation::SlotKey::time);
        // Before its first key a line changes nothing, so the picture from the rest pose or an
        // earlier animation stays.
        if (next != line.keys.begin()) pictures_[line.slot] = std::prev(next)->picture;
    }
}

void Pose::place(const SkeletonData& data, const Transform& toWorld) {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const SkeletonData::Bone& bone = data.bones[i];
        const Joint& joint = joints_[i];
        // Parents stand before their children in the list, so the parent's transform is already
        // this frame's.
        boneToWorld_[i] =
            (bone.parent == kNoIndex ? toWorld : boneToWorld_[bone.parent]) *
            Transform::of(bone.position + joint.move, bone.rotation + joint.turn, joint.scale);
    }
}

std::span<const Rect> Pose::boxes(const SkeletonData& data) {
    boxes_.clear();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i] == kNoIndex) continue;
        boxes_.push_back(
            boneToWorld_[data.slots[i].bone].apply(data.pictures[pictures_[i]].target));
    }
    // The span looks into boxes_ and holds only until the next call.
    return boxes_;
}

void Pose::draw(const SkeletonData& data, Canvas& canvas, Color color) const {
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i] == kNoIndex) continue;
        const SkeletonData::Piece& piece = data.pictures[pictures_[i]];
        canvas.draw(*data.texture, piece.source, piece.target, boneToWorld_[data.slots[i].bone],
                    color);
    }
}

void Pose::keep() {
    keptJoints_.assign(joints_.begin(), joints_.end());
    keptPictures_.assign(pictures_.begin(), pictures_.end());
    hasKept_ = true;
}

bool Pose::isAsKept() const {
    // World transforms are left out, so a figure that is merely moved still counts as unchanged.
    return hasKept_ && joints_ == keptJoints_ && pictures_ == keptPictures_;
}

}  // namespace engine
