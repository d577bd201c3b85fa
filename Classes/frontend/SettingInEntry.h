// The menu's settings page: the music and effect switches.
#pragma once

#include "core/SoundSwitchLayer.h"

class SettingInEntry : public SoundSwitchLayer {
public:
    static engine::Handle<SettingInEntry> create() { return engine::make<SettingInEntry>(); }
    SettingInEntry();
    bool init() override;

private:
    void back_event(engine::MenuItem* sender);
};
