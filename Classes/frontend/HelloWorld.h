// A development scene that nothing in the game opens: a picture, a label and a button that quits.
#pragma once

#include "engine/scene/Layer.h"

class HelloWorld : public engine::Layer {
public:
    static engine::Handle<engine::Scene> createScene() { return engine::Scene::holding(create()); }
    static engine::Handle<HelloWorld> create() { return engine::make<HelloWorld>(); }
    bool init() override;

    void menuCloseCallback(engine::Ref* sender);
};
