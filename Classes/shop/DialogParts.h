// The pieces that dialogs are put together from.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Menu.h"

using DialogCallback = std::function<void()>;

// Springs the panel up to its full size.
void pop_in(engine::Node* panel, float fromScale);

// A button with a second frame at its centre, or none for an empty name. It plays no sound. On a
// dialog, it ignores a finger that was already holding it when another dialog opened on top.
engine::Handle<engine::MenuItem> make_button(const std::string& backFrame,
                                             const std::string& textFrame, DialogCallback callback,
                                             engine::Color textTint = engine::colors::kWhite);
engine::Handle<engine::Menu> make_close_button(DialogCallback callback);
// Where the close button of most panels stands.
engine::Vec2 close_corner_of(const engine::Node& panel);

// A red no and a blue yes side by side, `rise` button heights above the panel's lower edge.
void add_yes_no_row(engine::Node* panel, float rise, DialogCallback onYes, DialogCallback onNo,
                    const std::string& yesText = "yes_text.png",
                    const std::string& noText = "no_text.png");

// Adds a frame to the sibling's parent, centred under the sibling and `gap` away from it.
engine::Sprite* add_below(const engine::Node* sibling, const std::string& frame, float gap);
