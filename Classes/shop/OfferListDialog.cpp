/*
 * Lays out offers in rows and starts payments for them. A row is built by make_row(), priced by
 * add_price() and placed by show_row(), while embed() covers the list with a gift pack. Results
 * arrive through the checkout, which listens from onEnter() until stop_selling() or onExit(), and
 * go to take_result().
 */
#include "shop/OfferListDialog.h"

#include "core/GameHelper.h"
#include "core/Toast.h"

using namespace engine;

namespace {
constexpr int kCloseButtonZ = 10, kGiftPackZ = 100;
constexpr float kTopMargin = 20, kRowGap = 5, kButtonMargin = 5;
}  // namespace

OfferListDialog::OfferListDialog(const char* panelFile, const char* resultEvent)
    : m_checkout(this, resultEvent) {
    Sprite* panel = add_panel(panelFile);
    panel->addAt(make_close_button([this] { close(); }), close_corner_of(*panel), kCloseButtonZ);
}

void OfferListDialog::setpaySuccessCallBack(PaySuccessCallback callback) {
    // The pack gets its copy first; after the move below, the parameter can no longer be relied
    // on.
    if (auto* pack = childOfType<GiftPackDialog>()) pack->setpaySuccessCallBack(callback);
    m_payCallback = std::move(callback);
}

Handle<Sprite> OfferListDialog::make_row(const char* backing, const char* icon, const char* text,
                                         float gap, float extraHeight) {
    // An empty sprite around the plate, so that a row can be taller than its picture: a plate of
    // 80 with extraHeight 20 makes a row of 100, with the free strip on top.
    auto row = make<Sprite>();
    Sprite* plate = row->addAt(Sprite::fromFrame(backing), {}, anchors::kBottomLeft);
    const float middle = plate->height() / 2;
    const Sprite* picture = plate->addAt(Sprite::fromFrame(icon), {gap, middle}, anchors::kLeft);
    plate->addAt(Sprite::fromFrame(text), {picture->bounds().right() + gap, middle},
                 anchors::kLeft);
    row->setSize({plate->width(), plate->height() + extraHeight});
    return row;
}

void OfferListDialog::add_price(Node* row, const char* price, DialogCallback onBuy) {
    Node* plate = row->childOfType<Sprite>();
    // Made even without a callback, because its width places the bare price where the button would
    // have been.
    const auto button = make_button("buy_button.png", price, onBuy);
    const Vec2 place{plate->width() - button->width() / 2 - kButtonMargin, plate->height() / 2};
    if (onBuy) {
        plate->addAt(Menu::of(button), place);
    } else {
        plate->addAt(Sprite::fromFrame(price), place);
    }
}

void OfferListDialog::show_row(Handle<Sprite> row) {
    // Assumes rows of equal height. At a height of 100 the first three start 20, 125 and 230 below
    // the panel's top.
    const float drop = kTopMargin + static_cast<float>(i_rowsShown++) * (row->height() + kRowGap);
    m_pPanel->addAt(row, {m_pPanel->width() / 2, m_pPanel->height() - drop}, anchors::kTop);
}

// The pack's board is narrower than this dialog's, so the rows only come up once it has gone.
void OfferListDialog::embed(Handle<GiftPackDialog> pack) {
    // With no pack to add, the panel stays visible and the rows can be used at once.
    if (!add(pack, kGiftPackZ)) return;
    // Does nothing, but a callback that is set makes the default isPayButtonHeard() true, so the
    // pay button clicks.
    pack->setOkCallBack([] {});
    m_pPanel->setVisible(false);
    pack->setGoneCallback([this] {
        // The pack also goes when this whole dialog is taken off the stage, and then there is no
        // list to bring back.
        if (!isOnStage()) return;
        m_pPanel->setVisible(true);
        pop_in(m_pPanel, f_popInScale);
    });
}

void OfferListDialog::pay(POINTID point, bool byGold) {
    play_effect(btn_click_effect);
    // The answer comes as the checkout's event and reaches take_result() through the listener set
    // in onEnter().
    PAY_TOOLS::sendPay(m_checkout.resultEvent(), point, byGold);
}

void OfferListDialog::report_success(const PayResultInfo& result) {
    if (m_payCallback) m_payCallback(static_cast<POINTID>(result.pointId), true);
    Toast::show(Toast::kPaySuccess);
}

void OfferListDialog::stop_selling() {
    // The pack is still open when a late answer arrives for an earlier dialog of this kind.
    if (auto* pack = childOfType<GiftPackDialog>()) pack->removeFromParent();
    m_checkout.close();
}

void OfferListDialog::onEnter() {
    DialogFather::onEnter();
    m_checkout.open([this](const Event& event) { take_result(*event.dataAs<PayResultInfo>()); });
    GameHelper::getInstance()->getJniTools()->openBuyDlg();
}

void OfferListDialog::onExit() {
    m_checkout.close();
    DialogFather::onExit();
}

void OfferListDialog::close() {
    play_effect(btn_click_effect);
    GameHelper::getInstance()->getJniTools()->closeBuyDlg();
    stop_selling();
    if (m_closeCallback) m_closeCallback();
    removeFromParent();
}
