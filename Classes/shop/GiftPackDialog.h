// The base of the dialogs that sell one pack for money. A pack wraps a frame, reports a successful
// payment to its owner and then closes; after a failure it stays open. Its create() gives null
// while a pack of the same kind is open.
#pragma once

#include "shop/Checkout.h"
#include "shop/GiftFrameDialog.h"
#include "shop/PayPoints.h"

class GiftPackDialog : public engine::Layer {
public:
    bool init() override { return !m_checkout.isTaken(); }

    void setOkCallBack(DialogCallback callback) { m_pFrame->setOkCallback(std::move(callback)); }
    // The pack no longer counts as open when either of these two callbacks runs.
    void setCloseCallBack(DialogCallback callback) { m_closeCallback = std::move(callback); }
    void setpaySuccessCallBack(PaySuccessCallback callback) { m_payCallback = std::move(callback); }

    void setCloseCallBcke(DialogCallback callback) { setCloseCallBack(std::move(callback)); }
    // Runs once, as the pack leaves the stage: closed, bought, or taken away with its host.
    void setGoneCallback(DialogCallback callback) { m_goneCallback = std::move(callback); }

protected:
    struct Pack {
        POINTID point;
        const char *title, *content, *prompt, *price;
    };

    explicit GiftPackDialog(const char* resultEvent) : m_checkout(this, resultEvent) {}

    // A pack calls one of these once: for the large frame, or for a frame of its own making.
    void sell(const Pack& pack);
    void sell(POINTID point, engine::Handle<GiftFrameDialog> frame);

    // Takes the payment's result.
    virtual void eventListenerCallBack(const engine::Event& event);

    void onEnter() override;
    void onExit() override;

private:
    Checkout m_checkout;
    GiftFrameDialog* m_pFrame = nullptr;
    DialogCallback m_closeCallback, m_goneCallback;
    PaySuccessCallback m_payCallback;
};
