// The way out that the menu's settings and about pages share.
#pragma once

#include "engine/ui/Menu.h"

// Stands at its height above the page's bottom edge; the page gives it its x.
engine::MenuItem* add_back_button(engine::Node* page, engine::MenuItem::Callback callback);

// Slides the page out and removes it. The event tells the menu at once, and only once.
void go_back(engine::Node* page, engine::MenuItem* button, float toX, const char* event);
