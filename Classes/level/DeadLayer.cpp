/*
 * Chains two timed steps, a two-second fade-in and a wait of 1.5 seconds, so the stored callback
 * runs about 3.5 seconds in.
 */
#include "level/DeadLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "level/LatePictures.h"

using namespace engine;

DeadLayer::DeadLayer() : ColorLayer(colors::kBlack.withAlpha(90)) {
    Sprite* picture = addAt(Sprite::fromFile(kGameOverPicture), size().centre());
    picture->setOpacity(0);
    picture->run(sequence(fadeTo(2.0f, 255), call([this] { animate_callback_dead_sprite(); })));
}

void DeadLayer::animate_callback_dead_sprite() {
    run(sequence(delay(1.5f), call([this] { delay_callback(); })));
}

void DeadLayer::delay_callback() {
    // The callback is first looked at here, so it can be set after construction.
    if (verify(m_disappearCallback != nullptr, "不能为空")) m_disappearCallback();
}
