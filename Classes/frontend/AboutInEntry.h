// The menu's page about the game.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

// A veiled page with one button, whose tap ends in back_event and so removes the page.
class AboutInEntry : public engine::ColorLayer {
public:
    static engine::Handle<AboutInEntry> create() { return engine::make<AboutInEntry>(); }
    AboutInEntry();
    bool init() override;

private:
    void back_event(engine::MenuItem* sender);
};
