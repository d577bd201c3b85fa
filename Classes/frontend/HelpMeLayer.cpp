/*
 * Stacks both pages at once and peels them off as touches end.
 */
#include "frontend/HelpMeLayer.h"

#include "engine/scene/Sprite.h"
#include "frontend/Pictures.h"

using namespace engine;

bool HelpMeLayer::init() {
    const auto add_page = [this](const char* file, int zOrder) {
        Sprite* page = addAt(Sprite::fromFile(file), size().centre(), zOrder);
        page->setScale(kHelpPageScale);
        page->setName(file);
    };
    add_page(kGameHelpPage, 1);
    add_page("img/entry/help_shop.png", 0);
    listen(TouchListener{.began = [](const Touch&) { return true; },
                         .ended = [this](const Touch&) { turn_page(); }});
    return true;
}

// The page's file name doubles as its node name, so finding no such child means the second tap,
// which removes the whole layer.
void HelpMeLayer::turn_page() {
    Node* firstPage = childNamed(kGameHelpPage);
    (firstPage ? firstPage : this)->removeFromParent();
}
