/*
 * Offers the gold amounts of a fixed table, one row each, and pays for the row that is tapped. The
 * constructor first builds the rows into a list, then shows them in table order and embeds the
 * gift pack. A failed payment shows a toast and leaves the dialog open for another try.
 */
#include "shop/BuyGoldDialog.h"

#include "core/Toast.h"
#include "engine/base/Log.h"
#include "shop/GoldGiftDialog.h"

using namespace engine;

namespace {

struct GoldRow {
    POINTID point;
    const char *icon, *content, *price;
};
// A row's position here is also its tag and the index its button buys by, so a new amount needs
// just a new line.
constexpr GoldRow kRows[] = {
    {POINT_GOLD_1000, "buy_gold_icon_gold1.png", "buy_gold_content_1.png", "buy_gold_price_1.png"},
    {POINT_GOLD_5000, "buy_gold_icon_gold2.png", "buy_gold_content_2.png", "buy_gold_price_2.png"},
};

}  // namespace

BuyGoldDialog::BuyGoldDialog()
    : OfferListDialog("img/dialog/buy_gold_bg.png", EventName::kGoldPaid) {
    loadItemData();
    showItems();
    embed(GoldGiftDialog::create());
}

void BuyGoldDialog::loadItemData() {
    int tag = 0;
    for (const GoldRow& row : kRows) createLayout(row.icon, row.content, row.price, tag++);
}

void BuyGoldDialog::showItems() {
    for (const Handle<Sprite>& row : v_rows) show_row(row);
}

void BuyGoldDialog::createLayout(const char* icon, const char* content, const char* price,
                                 int tag) {
    const auto row = make_row("buy_bullet_item_bg.png", icon, content, 5, 8);
    row->setTag(tag);
    // Keeps the index, not the row's pictures, and looks up the payment point when tapped.
    add_price(row.get(), price, [this, tag] { buy(kRows[tag].point); });
    v_rows.push_back(row);
}

void BuyGoldDialog::buy(POINTID point) {
    logDebug(" 购买%d金币礼包 ", offer_of(point).gold);
    pay(point, false);
}

void BuyGoldDialog::take_result(const PayResultInfo& result) {
    if (!result.isSuccess) {
        Toast::show(Toast::kPayFailed);
        return;
    }
    // Selling ends before the success is reported, so whatever the report sets off finds this
    // dialog no longer selling. The removal comes last because it can free the dialog.
    stop_selling();
    report_success(result);
    removeFromParent();
}
