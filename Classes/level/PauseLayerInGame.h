// The panel over a paused level: the sound switches, and buttons to go on or back to the menu. It
// only posts events; GameScene does the pausing, resuming and leaving.
#pragma once

#include "core/SoundSwitchLayer.h"

class PauseLayerInGame : public SoundSwitchLayer {
public:
    static engine::Handle<PauseLayerInGame> create() { return engine::make<PauseLayerInGame>(); }
    PauseLayerInGame();

private:
    void add_board(const engine::Rect& title, const engine::Rect& toMenu, const engine::Rect& back);
};
