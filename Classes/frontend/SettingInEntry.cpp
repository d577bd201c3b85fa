#include "frontend/SettingInEntry.h"

#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "frontend/BackButton.h"

using namespace engine;

SettingInEntry::SettingInEntry() : SoundSwitchLayer(kMenuMusicRequest) {}

bool SettingInEntry::init() {
    add_switches(0.4f, 0.75f);
    MenuItem* back = add_back_button(this, [this](MenuItem* sender) { back_event(sender); });
    back->setX(back->width());
    GameHelper::getInstance()->getTouchDispachter()->swallowTouchesOfNode(this);
    return true;
}

void SettingInEntry::back_event(MenuItem* sender) {
    go_back(this, sender, width(), EventName::kSettingBack);
}
