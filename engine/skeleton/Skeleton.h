// A jointed figure that plays named animations on numbered tracks. It has no size: the figure's
// origin is the node's position.
//
// A higher track overrides a lower one wherever it has keys. A finished animation holds its last
// pose on track 0, and lets go of its bones on higher tracks.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"

namespace engine {

struct SkeletonFiles {
    const char* json;
    const char* atlas;
};

// What one playing of an animation reports. A callback may play, clear or remove anything.
struct AnimationEvents {
    // It has played through. One that was cleared or replaced first never reports this.
    std::function<void()> complete = {};
    // Once, when it has finished (after `complete`), or at the moment it is cleared or replaced.
    std::function<void()> end = {};
};

class Skeleton : public Node {
public:
    static constexpr int kTrackCount = 4;

    // Never null: files that cannot be read are logged and give a figure that shows nothing.
    static Handle<Skeleton> create(const SkeletonFiles& files);
    // Reads the files now, so that the first figure made from them costs no frame.
    static void preload(const SkeletonFiles& files);

    // Both replace what the track plays and has queued. An unknown name is logged and plays as an
    // animation of no length, so that whoever waits for it is not left waiting.
    void play(int track, std::string_view animation, AnimationEvents events = {});
    void loop(int track, std::string_view animation);
    // Plays once, when the track has finished what it is playing.
    void queue(int track, std::string_view animation);
    void clearTracks();

    // What the track plays or holds; empty for nothing.
    std::string_view animation(int track) const;

    void setTimeScale(float scale) { timeScale_ = scale; }

protected:
    void onEnter() override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    enum class Mode { Idle, Once, Looping };
    struct Track {
        const Animation* animation = nullptr;  // an idle track may still hold its last pose
        Mode mode = Mode::Idle;
        double time = 0;
        AnimationEvents events = {};
        std::vector<const Animation*> queued = {};
    };

    const Animation* find(std::string_view name) const;
    void replace(int track, Track with);
    void advance(float seconds);
    void finish(Track& track);

    float timeScale_ = 1;
    int tracksUsed_ = 0;  // most figures use one, and a step need not fetch the others from memory
    std::array<Track, kTrackCount> tracks_;
    std::shared_ptr<const SkeletonData> data_;
    Pose pose_;
    // While it fades and lies still, its picture is drawn once and laid again.
    Canvas::Kept kept_;
    Color keptTint_;
};

}  // namespace engine
