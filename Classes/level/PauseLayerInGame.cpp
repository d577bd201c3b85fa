/*
 * Lays out the pause panel and turns taps on its two buttons into a click sound and a posted
 * event. The constructor places the title and both buttons first, because the board drawn behind
 * them takes its edges from their finished bounds. Leaving for the menu only posts its event,
 * while going on also takes the panel away.
 */
#include "level/PauseLayerInGame.h"

#include <algorithm>

#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"

using namespace engine;

namespace {

void click_and_post(const char* event) {
    play_effect(btn_click_effect);
    GlobalNotificationCenter::getInstance()->postEvent(event);
}

}  // namespace

PauseLayerInGame::PauseLayerInGame() : SoundSwitchLayer(kGameMusicRequest) {
    // It may stand over a purchase dialog, whose buttons must not be reached through it.
    GameHelper::getInstance()->getTouchDispachter()->swallowTouchesOfNode(this);
    const Sprite* title =
        addAt(Sprite::fromFrame("suspend_text.png"), {width() / 2, height() - 60}, anchors::kTop);

    Menu* menu = add(Menu::create());
    MenuItem* toMenu =
        menu->add(MenuItem::create(Sprite::fromFrame("menu_text.png"),
                                   [](MenuItem*) { click_and_post(EventName::kGameToEntry); }));
    toMenu->picture()->setTint(colors::kYellow);
    // Places the button by its own size: one of 100 by 40 stands at (100, 60).
    toMenu->setPosition(toMenu->size().at(1, 1.5f));

    MenuItem* back =
        menu->add(MenuItem::create(Sprite::fromFrame("back_text.png"), [this](MenuItem*) {
            // Posts before removing, as the removal can end the life of this layer and of the
            // running lambda; nothing may follow it.
            click_and_post(EventName::kResumeGame);
            removeFromParent();
        }));
    // Mirrors the other button, one button width in from the right edge.
    back->setPosition({width() - back->width(), 1.5f * back->height()});

    add_switches(0.6f, 0.4f);
    add_board(title->bounds(), toMenu->bounds(), back->bounds());
}

// Behind everything, from one bone to the other, with the title sitting on its top edge.
void PauseLayerInGame::add_board(const Rect& title, const Rect& toMenu, const Rect& back) {
    // The lower of the two buttons sets the bottom edge, so pictures of unequal height both stay
    // on the board.
    const float bottom = std::min(toMenu.bottom(), back.bottom()) - kBoardPadding;
    SoundSwitchLayer::add_board(toMenu.left() - kBoardPadding, bottom, back.right() + kBoardPadding,
                                title.midY() + kBoardPadding / 2);
}
