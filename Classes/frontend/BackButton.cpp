/*
 * Builds the shared back button and carries out the leaving that its callback asks for.
 */
#include "frontend/BackButton.h"

#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"

using namespace engine;

MenuItem* add_back_button(Node* page, MenuItem::Callback callback) {
    const auto button = MenuItem::create(Sprite::fromFrame("back_text.png"), std::move(callback));
    return page->add(Menu::create())->addAt(button, button->size().at(0, 1.5f));
}

void go_back(Node* page, MenuItem* button, float toX, const char* event) {
    play_effect(btn_click_effect);
    // Disabled before the slide of 0.2 seconds, during which a second tap would post the event
    // again.
    button->setEnabled(false);
    page->stopActions();  // it may still be sliding in
    page->run(sequence(moveTo(0.2f, {toX, 0}, sineOut()), removeSelf()));
    GlobalNotificationCenter::getInstance()->postEvent(event);
}
