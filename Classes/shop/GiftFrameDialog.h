// What the two frames of the gift packs share: a pay button that starts a money payment and leaves
// the dialog open, and a close button. A frame is the only child of its GiftPackDialog.
#pragma once

#include "shop/DialogParts.h"
#include "shop/StarryDialog.h"

class GiftFrameDialog : public StarryDialog {
public:
    void setPointId(int point) { i_pointId = point; }
    // The event under which the payment's result comes back.
    void setFrom(std::string resultEvent) { m_resultEvent = std::move(resultEvent); }
    // Runs when the payment has been started.
    void setOkCallback(DialogCallback callback) { m_okCallback = std::move(callback); }
    // Runs before the close button removes the pack.
    void setCloseCallback(DialogCallback callback) { m_closeCallback = std::move(callback); }

    void closeCallback();

protected:
    void add_buttons(const std::string& payText, engine::Vec2 payAt, engine::Vec2 closeAt);
    virtual bool isPayButtonHeard() const { return m_okCallback != nullptr; }

    void onEnter() override;

private:
    void pay();

    int i_pointId = -1;
    std::string m_resultEvent;
    DialogCallback m_okCallback, m_closeCallback;
};
