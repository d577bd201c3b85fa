// The base of the two dialogs that list offers in rows. Each opens with a gift pack on top of
// itself, which has to be closed or bought first. Their create() gives null while a dialog of the
// same kind is open.
#pragma once

#include "core/PayTools.h"
#include "shop/GiftPackDialog.h"

class OfferListDialog : public DialogFather {
public:
    bool init() override { return !m_checkout.isTaken(); }

    // Also given to the gift pack, if that is there already.
    void setpaySuccessCallBack(PaySuccessCallback callback);
    // The dialog no longer counts as open when this runs.
    void setCloseCallBack(DialogCallback callback) { m_closeCallback = std::move(callback); }

protected:
    OfferListDialog(const char* panelFile, const char* resultEvent);

    // A row that is `extraHeight` taller than its backing, with an icon and a text `gap` apart.
    static engine::Handle<engine::Sprite> make_row(const char* backing, const char* icon,
                                                   const char* text, float gap, float extraHeight);
    // Puts a buy button with the price on it at the row's right end; without a callback, only the
    // price.
    static void add_price(engine::Node* row, const char* price, DialogCallback onBuy);
    // Below the rows so far.
    void show_row(engine::Handle<engine::Sprite> row);
    void embed(engine::Handle<GiftPackDialog> pack);

    void pay(POINTID point, bool byGold);
    virtual void take_result(const PayResultInfo& result) = 0;
    // Tells the owner and the player.
    void report_success(const PayResultInfo& result);
    // From here on neither the dialog nor its gift pack counts as open.
    void stop_selling();

    void onEnter() override;
    void onExit() override;

    PaySuccessCallback m_payCallback;

private:
    void close();

    Checkout m_checkout;
    DialogCallback m_closeCallback;
    int i_rowsShown = 0;
};
