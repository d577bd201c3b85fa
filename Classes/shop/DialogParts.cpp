/*
 * Supplies the shared buttons, button rows and placing rules of the dialogs. Each button checks at
 * the moment of the click whether its own dialog is still in front, and drops the click if not.
 */
#include "shop/DialogParts.h"

#include "shop/DialogFather.h"

using namespace engine;

namespace {

// Judges by the nearest dialog above the node. A button outside any dialog counts as uncovered, so
// it always clicks.
bool is_covered(const Node* node) {
    for (; node; node = node->parent()) {
        if (auto* dialog = dynamic_cast<const DialogFather*>(node)) return !dialog->isInFront();
    }
    return false;
}

}  // namespace

void pop_in(Node* panel, float fromScale) {
    // Sets the starting size at once, or the panel would show at its old size before it springs.
    panel->setScale(fromScale);
    panel->run(scaleTo(0.7f, 1.0f, elasticOut(0.8f)));
}

Handle<MenuItem> make_button(const std::string& backFrame, const std::string& textFrame,
                             DialogCallback callback, Color textTint) {
    // The callback is called untested, so it must not be empty.
    auto button = MenuItem::create(Sprite::fromFrame(backFrame), [callback](MenuItem* sender) {
        if (!is_covered(sender)) callback();
    });
    if (!textFrame.empty()) {
        button->addAt(Sprite::fromFrame(textFrame), button->size().centre())->setTint(textTint);
    }
    return button;
}

Handle<Menu> make_close_button(DialogCallback callback) {
    return Menu::of(make_button("close_button.png", "", std::move(callback)));
}

Vec2 close_corner_of(const Node& panel) { return {panel.width() - 15, panel.height() - 15}; }

void add_yes_no_row(Node* panel, float rise, DialogCallback onYes, DialogCallback onNo,
                    const std::string& yesText, const std::string& noText) {
    Menu* row = panel->add(Menu::create());
    // Kept for its height, which sets the row's position below.
    const MenuItem* no =
        row->add(make_button("red_button_bg.png", noText, std::move(onNo), colors::kBlack));
    row->add(make_button("blue_button_bg.png", yesText, std::move(onYes), colors::kBlack));
    row->arrangeLeftToRight(10);
    // With a button 60 high and a rise of 1.5, the row stands at 90.
    row->setPosition({panel->width() / 2, no->height() * rise});
}

Sprite* add_below(const Node* sibling, const std::string& frame, float gap) {
    // The bounds are in the parent's coordinates, so the sibling must already have a parent and
    // its final place. A lower edge at 200 and a gap of 10 put the new top edge at 190.
    const Rect above = sibling->bounds();
    return sibling->parent()->addAt(Sprite::fromFrame(frame), {above.midX(), above.bottom() - gap},
                                    anchors::kTop);
}
