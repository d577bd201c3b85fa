// The game-over picture. It fades in over the dimmed level, stays a moment and then calls back; it
// is for the callback to end the scene.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

class DeadLayer : public engine::ColorLayer {
public:
    using Callback = std::function<void()>;

    static engine::Handle<DeadLayer> create() { return engine::make<DeadLayer>(); }
    DeadLayer();

    Callback getDISAPPEAR_CALLBACK() const { return m_disappearCallback; }
    void setDISAPPEAR_CALLBACK(Callback callback) { m_disappearCallback = std::move(callback); }

private:
    void animate_callback_dead_sprite();
    void delay_callback();

    Callback m_disappearCallback;
};
