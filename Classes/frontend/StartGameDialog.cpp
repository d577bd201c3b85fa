#include "frontend/StartGameDialog.h"

#include "core/GameHelper.h"
#include "shop/DialogParts.h"

using namespace engine;

bool StartGameDialog::init() {
    Sprite* panel = add_panel();
    const Sprite* title = panel->addAt(Sprite::fromFrame("dialog_title_text.png"),
                                       panel->size().at(0.5f, 0.95f), anchors::kTop);
    add_below(title, "start_game_content.png", 5);
    add_yes_no_row(
        panel, 0.8f, [this] { answer(m_yesCallback); }, [this] { answer(m_noCallback); });

    // The yes button pops up over the start button: a double tap must not throw the game away.
    GameHelper::getInstance()->getTouchDispachter()->swallowSecondTap(this);
    return true;
}

void StartGameDialog::answer(const Callback& callback) {
    if (!callback) return;
    play_effect(btn_click_effect);
    removeFromParent();
    callback();
}
