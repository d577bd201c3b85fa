/*
 * Builds a toast whose child runs a single chain of actions, the last of which removes the whole
 * toast. A sliding picture is handled first; everything else fades at the centre.
 */
#include "core/Toast.h"

#include "core/Lettering.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"

using namespace engine;

Handle<Toast> Toast::createToast(const std::string& content, ShowType type, bool isPicture) {
    return make<Toast>(content, type, isPicture);
}

void Toast::show(const std::string& picture, ShowType type) {
    // Without a running scene nothing is created or shown.
    if (Scene* scene = director().runningScene()) scene->add(createToast(picture, type, true));
}

Toast::Toast(const std::string& content, ShowType type, bool isPicture) {
    const auto leave = [this] { removeFromParent(); };
    if (isPicture && type == SHOW_SLIDE) {
        // Anchored by its right edge at x -10, the picture starts wholly off screen. One 300 wide
        // stops with that edge at 295.
        const Vec2 outside{-10, 0.75f * height()};
        Sprite* picture = addAt(Sprite::fromFile(content), outside, anchors::kRight);
        picture->run(sequence(moveTo(1.0f, {picture->width() - 5, outside.y}), delay(0.5f),
                              moveTo(1.0f, outside), call(leave)));
        return;
    }
    const Handle<Node> message = isPicture ? Handle<Node>(Sprite::fromFrame(content))
                                           : Handle<Node>(lettering::label(content, 40));
    addAt(message, size().centre())->run(sequence(fadeTo(2.0f, 0), call(leave)));
}
