// The engine without the game: an empty 960 x 540 scene, and an asset root for the test to fill.
#pragma once

#include "engine/Engine.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "support/Fakes.h"

// Runs an engine on fakes and temporary directories, and gives its director an offscreen view and
// an empty scene. Time and input come from the test, which advances the scene with step and sends
// the touches itself.
struct Stage {
    Stage() {
        engine::director().setView(engine::View::offscreen({960, 540}));
        engine::director().runScene(engine::make<engine::Scene>());
    }

    engine::Scene& scene() const { return *engine::director().runningScene(); }

    void step(int steps = 1) const {
        for (int i = 0; i < steps; ++i) engine::director().step();
    }

    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0) const {
        engine::director().touch(phase, {{finger, point}});
    }

    void tap(engine::Vec2 point) const {
        touch(engine::TouchPhase::Began, point);
        touch(engine::TouchPhase::Ended, point);
    }

    LogWatch log;
    FakeClock clock;
    RecordingSpeaker speaker;
    RecordingActivity activity;
    TemporaryDirectory assets, saves;
    // Declared last because it is built from the members above, which must exist before it and
    // outlive it.
    engine::Engine instance{{clock, speaker, activity, assets.path(), saves.path()}};
};
