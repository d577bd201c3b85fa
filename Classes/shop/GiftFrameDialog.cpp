/*
 * Wires a pack's two buttons and tells the Java side when the purchase dialog opens and closes.
 * Paying only starts the payment, under the point and event set beforehand.
 */
#include "shop/GiftFrameDialog.h"

#include "core/GameHelper.h"
#include "core/PayTools.h"

using namespace engine;

void GiftFrameDialog::add_buttons(const std::string& payText, Vec2 payAt, Vec2 closeAt) {
    m_pPanel->addAt(Menu::of(make_button("red_button_bg.png", payText, [this] { pay(); })), payAt);
    m_pPanel->addAt(make_close_button([this] { closeCallback(); }), closeAt);
}

void GiftFrameDialog::onEnter() {
    StarryDialog::onEnter();
    GameHelper::getInstance()->getJniTools()->openBuyDlg();
}

void GiftFrameDialog::pay() {
    if (isPayButtonHeard()) play_effect(btn_click_effect);
    PAY_TOOLS::sendPay(m_resultEvent, i_pointId, false);
    if (m_okCallback) m_okCallback();
}

void GiftFrameDialog::closeCallback() {
    play_effect(btn_click_effect);
    GameHelper::getInstance()->getJniTools()->closeBuyDlg();
    if (m_closeCallback) m_closeCallback();
    // After the callback, since the parent takes this frame and its members with it.
    parent()->removeFromParent();
}
