// A development scene that nothing in the game opens: a workbench for actions and the blood bar.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class NewTest1 : public engine::Layer {
public:
    static engine::Handle<engine::Scene> createScene() { return engine::Scene::holding(create()); }
    static engine::Handle<NewTest1> create() { return engine::make<NewTest1>(); }
    bool init() override;

    // Four numbers, sorted.
    std::vector<int> getVS() const;

private:
    void add_blood_bar();
};
