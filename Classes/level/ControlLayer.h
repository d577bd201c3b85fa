// The four on-screen controls. The scene hands it the touches; it keeps track of which finger holds
// what, and reports presses and releases. One arrow and one button can be held at a time.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "level/Delegates.h"

class ControlLayer : public engine::Layer {
public:
    enum class Control { Left, Right, Gun, ColdSteel };

    static engine::Handle<ControlLayer> create() { return engine::make<ControlLayer>(); }
    ControlLayer();

    ControlDelegate* getGameControlDelegate() const { return m_pDelegate; }
    void setGameControlDelegate(ControlDelegate* delegate) { m_pDelegate = delegate; }

    // A batch of three or more touches is ignored.
    void touches_began(const engine::Touches& touches);
    void touches_moved(const engine::Touches& touches);
    void touches_ended(const engine::Touches& touches);
    // Lets go of whatever is held, as if its finger had lifted.
    void release_all();

    bool getIsTouchLeftArrow() const { return holds(m_arrow, Control::Left); }
    bool getIsTouchRightArrow() const { return holds(m_arrow, Control::Right); }
    bool getIsTouchWeaponBtn() const { return holds(m_button, Control::Gun); }
    bool getIsTouchColdSteelBtn() const { return holds(m_button, Control::ColdSteel); }

    engine::Rect getControlBox(Control control) const;

private:
    struct Held {
        Control control;
        int touchId;
    };
    using Hold = std::optional<Held>;

    static bool holds(const Hold& hold, Control control) {
        return hold && hold->control == control;
    }

    engine::Sprite* add_control(Control control);
    void try_press(Hold& hold, Control control, const engine::Touch& touch);
    void release(Hold& hold);

    void arrows_touch_begin_event(const engine::Touch& touch);
    void arrows_touch_moved_event(const engine::Touch& touch);
    void arrows_touch_end_event(const engine::Touch& touch);
    void gun_and_coldsteel_touch_begin_event(const engine::Touch& touch);
    void gun_and_coldsteel_touch_end_event(const engine::Touch& touch);

    ControlDelegate* m_pDelegate = nullptr;
    Hold m_arrow, m_button;
    std::array<engine::Sprite*, 4> m_pSprites{};
};
