/*
 * Runs a figure's tracks through time and draws the pose they make together. Names are turned into
 * pointers into the shared data when an animation is started or queued, and data_ keeps that data
 * alive. Each step, advance moves the clocks, then finishes what has played through and calls its
 * callbacks. draw builds the pose from the tracks in rising order and chooses between plain,
 * grouped and kept drawing by the tint.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

// No length and no keys: it poses nothing, and played once it finishes at the next step, so its
// callbacks still come.
const Animation kUnknownAnimation;

bool isTrack(int track) {
    return verify(track >= 0 && track < Skeleton::kTrackCount, "there is no such track");
}

}  // namespace

Handle<Skeleton> Skeleton::create(const SkeletonFiles& files) {
    auto skeleton = make<Skeleton>();
    skeleton->data_ = skeletons().load(files.json, files.atlas);
    // Now, so that coming into sight allocates nothing.
    if (skeleton->data_) skeleton->pose_.rest(*skeleton->data_);
    return skeleton;
}

void Skeleton::preload(const SkeletonFiles& files) { skeletons().load(files.json, files.atlas); }

void Skeleton::play(int track, std::string_view animation, AnimationEvents events) {
    replace(track, {.animation = find(animation), .mode = Mode::Once, .events = std::move(events)});
}

void Skeleton::loop(int track, std::string_view animation) {
    replace(track, {.animation = find(animation), .mode = Mode::Looping});
}

void Skeleton::queue(int track, std::string_view animation) {
    if (!isTrack(track)) return;
    // An idle track would never reach its queue, as only finish takes from it.
    if (tracks_[track].mode == Mode::Idle) return play(track, animation);
    tracks_[track].mode = Mode::Once;  // a loop ends with its present round
    tracks_[track].queued.push_back(find(animation));
}

void Skeleton::clearTracks() {
    // All are cleared before any is told, so that what a callback starts is left playing.
    for (const Track& cleared : std::exchange(tracks_, {})) {
        if (cleared.events.end) cleared.events.end();
    }
}

std::string_view Skeleton::animation(int track) const {
    if (!isTrack(track) || !tracks_[track].animation) return {};
    return tracks_[track].animation->name;
}

const Animation* Skeleton::find(std::string_view name) const {
    if (!data_) return &kUnknownAnimation;
    const auto found = std::ranges::find(data_->animations, name, &Animation::name);
    if (found != data_->animations.end()) return &*found;
    logError("%s has no animation %s", data_->path.c_str(), std::string(name).c_str());
    return &kUnknownAnimation;
}

void Skeleton::replace(int track, Track with) {
    if (!isTrack(track)) return;
    tracksUsed_ = std::max(tracksUsed_, track + 1);
    // The new track is in place before the callback runs, so an `end` that plays on this same
    // track is not overwritten. The old one lives on in a local while its callback is called.
    const Track replaced = std::exchange(tracks_[track], std::move(with));
    if (replaced.events.end) replaced.events.end();
}

void Skeleton::onEnter() {
    Node::onEnter();
    everyFrame<&Skeleton::advance>();
}

void Skeleton::advance(float seconds) {
    const std::span used(tracks_.data(), tracksUsed_);
    // The clocks first: what a callback starts must not get this step's time.
    for (Track& track : used) {
        // An idle track may hold no animation, so this also guards the pointer below.
        if (track.mode == Mode::Idle) continue;
        track.time += seconds * timeScale_;
        const double duration = track.animation->duration;
        // A time of 2.3 in a loop of length 1 becomes 0.3. A length of zero is left out because
        // fmod by zero gives NaN.
        if (track.mode == Mode::Looping && track.time >= duration && duration > 0) {
            track.time = std::fmod(track.time, duration);
        }
    }
    for (Track& track : used) {
        // isActive is asked anew for each track, since a callback of an earlier one may have taken
        // the figure out of play.
        if (track.mode == Mode::Once && isActive() &&
            track.time >= track.animation->duration - kTimeTolerance) {
            finish(track);
        }
    }
}

void Skeleton::finish(Track& track) {
    // Taken out first, so that `end` cannot be reported again by replace or clearTracks. The
    // callbacks run last, when the track is already in its next state and may be changed freely.
    const AnimationEvents events = std::exchange(track.events, {});
    if (track.queued.empty()) {
        track.mode = Mode::Idle;
        // Track 0 stays at its very end, where draw goes on applying the last pose; the others
        // drop their animation and draw passes them over.
        track.time = track.animation->duration;
        if (&track != &tracks_.front()) track.animation = nullptr;
    } else {
        // The surplus goes to the next animation: ending a length of 1 at 1.02 starts it at 0.02.
        // The tolerance can end one slightly early, hence the floor at zero.
        track.time = std::max(track.time - track.animation->duration, 0.0);
        track.animation = track.queued.front();
        track.queued.erase(track.queued.begin());
    }
    if (events.complete) events.complete();
    if (events.end) events.end();
}

void Skeleton::draw(Canvas& canvas, const Transform& toWorld) {
    if (!data_ || !toWorld.apply(data_->bounds).intersects(canvas.visibleArea())) return;
    pose_.rest(*data_);
    for (const Track& track : tracks_) {
        if (track.animation) pose_.apply(*track.animation, static_cast<float>(track.time));
    }
    // A fading figure fades as one picture, without showing its limbs through one another. One
    // that lies still, as the dead do, keeps that picture while its pose and tint stay.
    const Color tint = color();
    const bool isFading = tint.a > 0 && tint.a < 255;
    // Alpha is left out of the comparison, so a kept picture serves the whole fade.
    const bool isStill = isFading && pose_.isAsKept() && tint.withAlpha(255) == keptTint_;
    if (isStill && canvas.layKept(kept_, toWorld, tint.a)) return;
    // Only now, because laying a kept picture needs no bone transforms.
    pose_.place(*data_, toWorld);
    if (isStill && canvas.beginKeeping(kept_, pose_.boxes(*data_), toWorld)) {
        pose_.draw(*data_, canvas, tint.withAlpha(255));
        return canvas.endKeeping(tint.a);
    }
    if (!isStill) kept_.clear();
    if (!isFading) {
        pose_.forget();
    } else if (!isStill) {
        // The first frame of a pose is only remembered; a picture is kept once a second frame
        // matches it.
        pose_.keep();
        keptTint_ = tint.withAlpha(255);
    }
    // Inside a group the figure is drawn opaque and the alpha is applied once, at the end. If no
    // group can be begun, each picture fades by itself.
    const bool isGrouped = isFading && canvas.beginGroup(pose_.boxes(*data_));
    pose_.draw(*data_, canvas, isGrouped ? tint.withAlpha(255) : tint);
    if (isGrouped) canvas.endGroup(tint.a);
}

}  // namespace engine
