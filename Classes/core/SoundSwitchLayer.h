// What the pause panel and the menu's settings share: a dark veil with the two sound switches, on a
// board of the dialogs' timber.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

class SoundSwitchLayer : public engine::ColorLayer {
public:
    // Each toggles its switch and stores it at once.
    void click_music_event(engine::Ref* sender);
    void click_effect_event(engine::Ref* sender);

    // Each shows its switch as off for 0, and as on for any other value.
    void getInitMusicLabelText(int value);
    void getInitEffectLabelText(int value);

protected:
    // `musicRequest` says which music to ask for when it is switched on.
    explicit SoundSwitchLayer(const char* musicRequest);

    // Adds the two captions and their switches, at these fractions of the window's height; returns
    // the box of the four.
    engine::Rect add_switches(float musicHeight, float effectHeight);
    // Behind everything, this box with a margin round it.
    void add_board(float left, float bottom, float right, float top);
    static constexpr float kBoardPadding = 28;

private:
    const char* m_pMusicRequest;
    int i_music, i_effect;
    engine::MenuItem* m_pMusicSwitch = nullptr;
    engine::MenuItem* m_pEffectSwitch = nullptr;
};
