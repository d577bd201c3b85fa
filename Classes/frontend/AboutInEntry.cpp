/*
 * Shows the about picture with a back button, which slides the page out to the left, the side
 * EntryScene brings it in from.
 */
#include "frontend/AboutInEntry.h"

#include "core/EventNames.h"
#include "frontend/BackButton.h"

using namespace engine;

AboutInEntry::AboutInEntry() : ColorLayer(colors::kBlack.withAlpha(200)) {}

bool AboutInEntry::init() {
    addAt(Sprite::fromFile("img/entry/about.png"), size().at(0.5f, 0.55f));
    MenuItem* back = add_back_button(this, [this](MenuItem* sender) { back_event(sender); });
    // add_back_button leaves x at 0.
    back->setX(width() - back->width());
    return true;
}

void AboutInEntry::back_event(MenuItem* sender) {
    go_back(this, sender, -width(), EventName::kAboutBack);
}
