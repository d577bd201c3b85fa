/*
 * Builds a yes-or-no dialog from picture names and sends both buttons through answer(), which
 * plays the click, runs the chosen callback and then removes the wrapper that the dialog sits in.
 */
#include "shop/DialogWithTwoButton.h"

#include "core/GameHelper.h"

using namespace engine;

Handle<DialogWithTwoButton> DialogWithTwoButton::createWithContent(const std::string& content,
                                                                   const std::string& yesText,
                                                                   const std::string& noText) {
    return make<DialogWithTwoButton>(content, yesText, noText);
}

DialogWithTwoButton::DialogWithTwoButton(const std::string& content, const std::string& yesText,
                                         const std::string& noText) {
    Sprite* panel = add_panel();
    const Sprite* title = panel->addAt(Sprite::fromFrame("dialog_title_text.png"),
                                       panel->size().at(0.5f, 0.87f), anchors::kTop);
    add_below(title, content, 25);
    add_yes_no_row(
        panel, 0.9f, [this] { answer(m_yesCallback); }, [this] { answer(m_noCallback); }, yesText,
        noText);
}

void DialogWithTwoButton::answer(const DialogCallback& callback) {
    if (!callback) return;
    play_effect(btn_click_effect);
    callback();
    // Last, because removing the wrapper can free this dialog and with it the callback, which is
    // one of its members.
    parent()->removeFromParent();
}
