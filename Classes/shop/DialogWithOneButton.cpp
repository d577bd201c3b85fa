/*
 * Stacks a heading, a content picture and one button on a panel, and lets the button dismiss the
 * whole notice.
 */
#include "shop/DialogWithOneButton.h"

#include "core/GameHelper.h"

using namespace engine;

Handle<DialogWithOneButton> DialogWithOneButton::createWithContent(const std::string& title,
                                                                   const std::string& content,
                                                                   const std::string& buttonText) {
    return make<DialogWithOneButton>(title, content, buttonText);
}

DialogWithOneButton::DialogWithOneButton(const std::string& title, const std::string& content,
                                         const std::string& buttonText) {
    Sprite* panel = add_panel();
    const float middle = panel->width() / 2;
    const Sprite* heading =
        panel->addAt(Sprite::fromFrame(title), {middle, panel->height() - 10}, anchors::kTop);
    add_below(heading, content, 10);

    const auto ok = make_button("blue_button_bg.png", buttonText, [this] { confirm(); });
    // Half the height plus 25 keeps the button 25 clear of the panel's lower edge: one 60 high has
    // its centre at 55.
    panel->addAt(Menu::of(ok), {middle, ok->height() / 2 + 25});
}

void DialogWithOneButton::confirm() {
    if (!m_okCallback) return;
    play_effect(btn_click_effect);
    // Takes the wrapper out and the dialog with it, so the dialog must have a parent before it can
    // be tapped.
    parent()->removeFromParent();
    m_okCallback();
}
