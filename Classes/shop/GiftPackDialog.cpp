/*
 * Holds one frame and listens for its payment result while on the stage. The close button, a
 * successful payment and onExit() each close the checkout, so it is often closed twice for one
 * dialog.
 */
#include "shop/GiftPackDialog.h"

#include <utility>

#include "core/PayTools.h"
#include "core/Toast.h"
#include "engine/base/Log.h"
#include "shop/DialogWithCloseAndOneButton.h"

using namespace engine;

void GiftPackDialog::sell(const Pack& pack) {
    sell(pack.point,
         DialogWithCloseAndOneButton::createWithContent(
             pack.title, pack.content, "dialog_reward_text.png", pack.prompt, pack.price));
}

void GiftPackDialog::sell(POINTID point, Handle<GiftFrameDialog> frame) {
    // Null until now, and setOkCallBack() goes through it, so sell() has to come before the owner
    // sets that callback.
    m_pFrame = add(std::move(frame));
    m_pFrame->setPointId(point);
    m_pFrame->setFrom(m_checkout.resultEvent());
    m_pFrame->setCloseCallback([this] {
        m_checkout.close();
        if (m_closeCallback) m_closeCallback();
    });
}

void GiftPackDialog::onEnter() {
    Layer::onEnter();
    m_checkout.open([this](const Event& event) { eventListenerCallBack(event); });
}

void GiftPackDialog::onExit() {
    m_checkout.close();
    Layer::onExit();
    // The member is emptied before the call, so a callback that leads back here cannot run twice.
    if (const DialogCallback gone = std::exchange(m_goneCallback, nullptr)) gone();
}

void GiftPackDialog::eventListenerCallBack(const Event& event) {
    logDebug(" %s 接受购买回掉 ", m_checkout.resultEvent());
    // A copy, so that the toast at the end needs neither the event nor this dialog after the
    // removal.
    const PayResultInfo result = *event.dataAs<PayResultInfo>();
    if (result.isSuccess) {
        m_checkout.close();
        if (m_payCallback) m_payCallback(static_cast<POINTID>(result.pointId), true);
        removeFromParent();
    }
    Toast::show(result.isSuccess ? Toast::kPaySuccess : Toast::kPayFailed);
}
