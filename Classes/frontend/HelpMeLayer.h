// The two help pages, the game's over the shop's. Each tap takes one away.
#pragma once

#include "engine/scene/Layer.h"

class HelpMeLayer : public engine::Layer {
public:
    static engine::Handle<HelpMeLayer> create() { return engine::make<HelpMeLayer>(); }
    bool init() override;

private:
    void turn_page();
};
