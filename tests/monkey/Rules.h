// What the monkey sees of the game, and the rules that hold after every step, whatever it did.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Game.h"

// The dialogs, panels and pages over the menu or over play, bottom first. A gift pack inside a
// dialog follows its host.
std::vector<engine::Node*> openLayers();
bool isShop(const Game& game);

// The scene and what is open over it, by class name; play goes by its kind, such as "shop".
std::vector<std::string> sightsOf(const Game& game);

std::optional<std::string> brokenRule(const Game& game);
