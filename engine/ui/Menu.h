// Buttons. A MenuItem shows a picture and has a callback; the Menu that holds it takes the touches.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Has the size of its picture and is anchored at its centre. It dips while it is held.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static Handle<MenuItem> create(Handle<Sprite> picture, Callback callback, int tag = kNoTag);
    MenuItem(Handle<Sprite> picture, Callback callback);

    Sprite* picture() const { return picture_; }
    // Shows another frame, and takes its size.
    void showFrame(const std::string& name);
    // Shown in place of the picture while the item is held.
    void setPressedPicture(Handle<Sprite> picture);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Reaches the pictures too.
    void setOpacity(std::uint8_t opacity) override;

protected:
    Transform drawnToParent() const override;

private:
    friend class Menu;

    bool takes(Vec2 worldPoint) const { return enabled_ && isShown() && covers(worldPoint); }
    void setPressed(bool pressed);

    Sprite* picture_;
    Sprite* pressedPicture_ = nullptr;
    Callback callback_;
    bool enabled_ = true, pressed_ = false;
};

// Items are its children, placed from its position. It follows one finger at a time; an item is
// activated when that finger is lifted on it. A hidden or disabled menu takes no touches.
class Menu : public Node {
public:
    static Handle<Menu> create() { return make<Menu>(); }
    // A menu of one item, which stands at the menu's position.
    static Handle<Menu> of(Handle<MenuItem> item);

    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Both centre the items on the menu's position, in the order of adding.
    void arrangeLeftToRight(float gap) { arrange({1, 0}, gap); }
    void arrangeTopToBottom(float gap) { arrange({0, -1}, gap); }

protected:
    void onExit() override;

private:
    void arrange(Vec2 direction, float gap);
    MenuItem* itemAt(Vec2 worldPoint) const;
    void press(MenuItem* item);
    bool touchBegan(const Touch& touch);
    void touchEnded(const Touch& touch, bool activates);

    bool enabled_ = true;
    std::optional<int> finger_;
    Handle<MenuItem> pressed_;
};

}  // namespace engine
