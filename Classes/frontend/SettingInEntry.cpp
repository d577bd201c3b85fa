#include "frontend/SettingInEntry.h"

#include <algorithm>

#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "frontend/BackButton.h"

using namespace engine;

SettingInEntry::SettingInEntry() : SoundSwitchLayer(kMenuMusicRequest) {}

bool SettingInEntry::init() {
    const Rect rows = add_switches(0.4f, 0.75f);
    MenuItem* back = add_back_button(this, [this](MenuItem* sender) { back_event(sender); });
    back->setX(back->width());
    // As on the pause panel, the board carries the back button too, and leaves the board's brass
    // corners room beside the rows.
    constexpr float kRoom = 1.5f * kBoardPadding;
    const Rect away = back->bounds();
    // Centred on the screen, as the pause panel's is, however the rows fall to either side.
    const float middle = width() / 2;
    const float left = std::min(away.left() - kBoardPadding, rows.left() - kRoom);
    const float half = std::max(middle - left, rows.right() + kRoom - middle);
    add_board(middle - half, away.bottom() - kBoardPadding, middle + half, rows.top() + kRoom);
    GameHelper::getInstance()->getTouchDispachter()->swallowTouchesOfNode(this);
    return true;
}

void SettingInEntry::back_event(MenuItem* sender) {
    go_back(this, sender, width(), EventName::kSettingBack);
}
