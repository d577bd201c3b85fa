/*
 * Everything is built once in init, after which only the quit button acts, by telling the director
 * to end.
 */
#include "frontend/HelloWorld.h"

#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Menu.h"
#include "frontend/Pictures.h"

using namespace engine;

bool HelloWorld::init() {
    const auto quit = MenuItem::create(Sprite::fromFile(kPlaceholder),
                                       [this](MenuItem* sender) { menuCloseCallback(sender); });
    quit->setPressedPicture(Sprite::fromFile("CloseSelected.png"));
    // Half the button's own size in from two edges puts it flush in the corner, and z-order 1
    // keeps it above the picture added last.
    addAt(Menu::of(quit), {width() - quit->width() / 2, quit->height() / 2}, 1);

    const auto label = TextLabel::create("Hello World", 24, "Arial");
    addAt(label, {width() / 2, height() - label->height()}, 1);
    addAt(Sprite::fromFile("HelloWorld.png"), size().centre());
    return true;
}

void HelloWorld::menuCloseCallback(Ref*) { director().end(); }
