/*
 * Turns touches on four on-screen controls into paired down and up calls on the delegate. One hold
 * serves the arrows and another the weapon buttons, each remembering its control and the finger on
 * it, so that a player can walk and shoot at once but press only one control of each pair. Presses
 * pass through try_press and releases through release, which keeps the calls paired.
 */
#include "level/ControlLayer.h"

#include <utility>

#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr std::size_t kLargestBatch = 2;
constexpr float kControlScale = 0.8f;

struct ControlKind {
    const char *frame, *pressLog;
    void (ControlDelegate::*down)();
    void (ControlDelegate::*up)();
};

using D = ControlDelegate;
// Rows are looked up by the numeric value of Control, so they must stand in that enum's order.
constexpr ControlKind kControls[] = {
    {"control_left_arrow.png", "左按钮被点击", &D::left_btn_down, &D::left_btn_up},
    {"control_right_arrow.png", "右按钮被点击", &D::right_btn_down, &D::right_btn_up},
    {"weapon_btn.png", "枪支抬按下", &D::gun_btn_down, &D::gun_btn_up},
    {"cold_steel_btn.png", "冷兵器抬按下", &D::cool_steel_btn_down, &D::cool_steel_btn_up},
};

std::size_t index_of(ControlLayer::Control control) { return static_cast<std::size_t>(control); }

}  // namespace

ControlLayer::ControlLayer() {
    Sprite* left = add_control(Control::Left);
    left->setPosition(left->size().at(0.8f, 0.7f));

    Sprite* right = add_control(Control::Right);
    // Placed from the left arrow's bounds, so that arrow must already be scaled and in position;
    // the melee button depends on the gun in the same way.
    right->setPosition({left->bounds().right() + 0.8f * right->width(), left->y()});

    Sprite* gun = add_control(Control::Gun);
    gun->setPosition({width() - 0.8f * gun->width(), gun->height()});

    Sprite* melee = add_control(Control::ColdSteel);
    melee->setPosition({gun->bounds().left() - 0.7f * melee->width(),
                        gun->bounds().bottom() + 0.2f * melee->height()});
}

Sprite* ControlLayer::add_control(Control control) {
    Sprite* sprite = add(Sprite::fromFrame(kControls[index_of(control)].frame));
    sprite->setScale(kControlScale);
    return m_pSprites[index_of(control)] = sprite;
}

Rect ControlLayer::getControlBox(Control control) const {
    return m_pSprites[index_of(control)]->bounds();
}

void ControlLayer::touches_began(const Touches& touches) {
    // Without a delegate no hold is ever filled, so release has nothing to report to a null
    // pointer.
    if (!verify(m_pDelegate, "代理不能为空") || touches.size() > kLargestBatch) return;
    logDebug("***************ControlLayer 的点击事件 ***************");
    for (const Touch& touch : touches) {
        arrows_touch_begin_event(touch);
        gun_and_coldsteel_touch_begin_event(touch);
    }
}

void ControlLayer::touches_moved(const Touches& touches) {
    if (touches.size() > kLargestBatch) return;
    // Only arrows follow a moving finger: one that slides from the gun to the cold steel button
    // keeps the gun held until it lifts.
    for (const Touch& touch : touches) arrows_touch_moved_event(touch);
}

void ControlLayer::touches_ended(const Touches& touches) {
    if (touches.size() > kLargestBatch) return;
    for (const Touch& touch : touches) {
        arrows_touch_end_event(touch);
        gun_and_coldsteel_touch_end_event(touch);
    }
}

// Emptying the holds here means that a finger lifted later matches nothing and sends no second up
// call.
void ControlLayer::release_all() {
    release(m_arrow);
    release(m_button);
}

void ControlLayer::arrows_touch_begin_event(const Touch& touch) {
    // Once the first try fills the hold, the second is refused, so one touch cannot press both
    // arrows.
    try_press(m_arrow, Control::Left, touch);
    try_press(m_arrow, Control::Right, touch);
}

void ControlLayer::gun_and_coldsteel_touch_begin_event(const Touch& touch) {
    try_press(m_button, Control::Gun, touch);
    try_press(m_button, Control::ColdSteel, touch);
}

// A finger that slides off its arrow keeps holding it, until it reaches the other.
void ControlLayer::arrows_touch_moved_event(const Touch& touch) {
    if (!m_arrow || m_arrow->touchId != touch.id) return;
    const Control other = getIsTouchLeftArrow() ? Control::Right : Control::Left;
    if (!getControlBox(other).contains(touch.location)) return;
    // The release must come first, because try_press refuses a hold that is taken. The delegate
    // hears the old arrow go up, then the new one go down.
    release(m_arrow);
    try_press(m_arrow, other, touch);
}

void ControlLayer::arrows_touch_end_event(const Touch& touch) {
    if (m_arrow && m_arrow->touchId == touch.id) release(m_arrow);
}

void ControlLayer::gun_and_coldsteel_touch_end_event(const Touch& touch) {
    if (m_button && m_button->touchId == touch.id) release(m_button);
}

// The hold changes before the report, because the scene may answer by releasing everything; and
// once a press has paused play, the rest of its batch presses nothing.
void ControlLayer::try_press(Hold& hold, Control control, const Touch& touch) {
    if (hold || isPaused() || !getControlBox(control).contains(touch.location)) return;
    const ControlKind& kind = kControls[index_of(control)];
    logDebug("%s", kind.pressLog);
    hold = Held{control, touch.id};
    (m_pDelegate->*kind.down)();
}

void ControlLayer::release(Hold& hold) {
    // An empty hold makes the condition false, so releasing twice reports once.
    if (const Hold held = std::exchange(hold, std::nullopt)) {
        (m_pDelegate->*kControls[index_of(held->control)].up)();
    }
}
