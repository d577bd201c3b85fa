/*
 * Turns touches into presses of buttons. The menu remembers one finger and the item under it: a
 * touch that begins on an item sets both, moving changes the item, and lifting clears both before
 * the item's callback may run. The item shows its state either by swapping pictures or, without a
 * second picture, by being drawn smaller.
 */
#include "engine/ui/Menu.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kPressedScale = 0.93f;
}

Handle<MenuItem> MenuItem::create(Handle<Sprite> picture, Callback callback, int tag) {
    auto item = make<MenuItem>(std::move(picture), std::move(callback));
    item->setTag(tag);
    return item;
}

MenuItem::MenuItem(Handle<Sprite> picture, Callback callback)
    : picture_(addAt(std::move(picture), {}, anchors::kBottomLeft)),
      callback_(std::move(callback)) {
    setAnchor(anchors::kCentre);
    setSize(picture_->size());
}

void MenuItem::showFrame(const std::string& name) {
    picture_->showFrame(name);
    setSize(picture_->size());
}

void MenuItem::setPressedPicture(Handle<Sprite> picture) {
    if (pressedPicture_) pressedPicture_->removeFromParent();
    // Below whatever the owner has put on the item.
    pressedPicture_ = addAt(std::move(picture), size().centre(), -1);
    // Applies the present state to the new picture, which stays hidden unless the item is being
    // held.
    setPressed(pressed_);
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    picture_->setOpacity(opacity);
    if (pressedPicture_) pressedPicture_->setOpacity(opacity);
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    if (!pressedPicture_) return;
    picture_->setVisible(!pressed);
    pressedPicture_->setVisible(pressed);
}

// The dip is only drawn, so that it never fights with an action that scales the item.
Transform MenuItem::drawnToParent() const {
    if (!pressed_ || pressedPicture_) return toParent();
    // Keeps the smaller drawing centred: an item 100 wide is drawn 93 wide, starting at 50 * 0.07
    // = 3.5.
    const Vec2 inset = size().centre() * (1 - kPressedScale);
    return toParent() * Transform::of(inset, 0, {kPressedScale, kPressedScale});
}

Handle<Menu> Menu::of(Handle<MenuItem> item) {
    auto menu = create();
    menu->add(std::move(item));
    return menu;
}

Menu::Menu() {
    listen(TouchListener{
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved =
            [this](const Touch& touch) {
                // Sliding off an item releases it, and sliding onto another presses that one. With
                // no finger held, finger_ is empty and equals no id.
                if (finger_ == touch.id) press(itemAt(touch.location));
            },
        .ended = [this](const Touch& touch) { touchEnded(touch, true); },
        .cancelled = [this](const Touch& touch) { touchEnded(touch, false); },
    });
}

void Menu::onExit() {
    // A menu that leaves the stage during a touch would otherwise come back with an item still
    // pressed, and would ignore new fingers.
    finger_.reset();
    press(nullptr);
    Node::onExit();
}

void Menu::arrange(Vec2 direction, float gap) {
    const auto lengthOf = [direction](const Node& item) {
        return std::abs(direction.x * item.width() + direction.y * item.height());
    };
    // Starts at minus one gap because the loop adds one for each item. Widths 40 and 60 with a gap
    // of 10 give 110, so the row runs from -55 to 55 and the centres lie at -35 and 25.
    float total = -gap;
    for (const Handle<Node>& item : children()) total += lengthOf(*item) + gap;

    float next = -total / 2;
    for (const Handle<Node>& item : children()) {
        // Places the middle of each item, which relies on the centre anchor that MenuItem sets.
        item->setPosition(direction * (next + lengthOf(*item) / 2));
        next += lengthOf(*item) + gap;
    }
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    if (!enabled_) return nullptr;
    for (const Handle<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        // Where items overlap, the first in the order of children wins.
        if (item && item->takes(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    // Released before the new one is pressed, so at most one item is held, and pressing the same
    // item again leaves it pressed.
    if (pressed_) pressed_->setPressed(false);
    pressed_ = Handle(item);
    if (pressed_) pressed_->setPressed(true);
}

bool Menu::touchBegan(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    // A second finger on an item presses nothing, but must not fall through it either.
    if (item && !finger_) {
        finger_ = touch.id;
        press(item);
    }
    return item != nullptr;
}

void Menu::touchEnded(const Touch& touch, bool activates) {
    if (finger_ != touch.id) return;
    finger_.reset();
    // Copied before press(nullptr) empties pressed_.
    const Handle<MenuItem> item = pressed_;
    press(nullptr);
    // The item may have been disabled, hidden or taken off the stage while it was held, and the
    // finger may have been lifted elsewhere.
    const bool isStillLive = item && enabled_ && item->isOnStage() && item->takes(touch.location);
    // Last, when the menu is already idle, since the callback may change the menu or the scene.
    if (activates && isStillLive && item->callback_) item->callback_(item.get());
}

}  // namespace engine
