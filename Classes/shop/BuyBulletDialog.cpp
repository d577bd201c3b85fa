/*
 * Builds a row for each of four guns and sells bullets only for those carried. The constructor
 * fills the item list, and setWeaponTypes later marks, sorts and shows it, so no row exists before
 * that call. A tap on a price checks for a full magazine before paying, and the result comes back
 * through take_result.
 */
#include "shop/BuyBulletDialog.h"

#include <algorithm>

#include "actors/WeaponManager.h"
#include "core/Toast.h"
#include "engine/scene/Director.h"
#include "shop/BuyGoldDialog.h"
#include "shop/WeeksGiftDialog.h"

using namespace engine;

BuyBulletDialog::BuyBulletDialog()
    : OfferListDialog("img/dialog/buy_bullet_bg.png", EventName::kBulletsPaid) {
    loadItemData();
}

void BuyBulletDialog::loadItemData() {
    const auto add_item = [this](WEAPON_TYPE gun, const char* content, const char* price) {
        v_items.push_back({rules_of(gun).bulletFrame, content, price, gun});
    };
    add_item(WEAPON_SHOUQIANG, "content_shouqiang.png", "price_shouqiang.png");
    add_item(WEAPON_PENZI, "content_penzi.png", "price_penzi.png");
    add_item(WEAPON_CHONGFENGQIANG, "content_chongfengqiang.png", "price_chongfengqiang.png");
    add_item(WEAPON_JIGUANQIANG, "content_jiguanqiang.png", "price_jiguanqiang.png");
}

void BuyBulletDialog::setWeaponTypes(const std::vector<WEAPON_TYPE>& guns) {
    // Duplicates in the list do no harm, since one match is enough; an empty list makes every row
    // unbuyable.
    for (ItemData& item : v_items) item.buyable = std::ranges::count(guns, item.weapon) > 0;
    embed(WeeksGiftDialog::create());
    showItem();
}

void BuyBulletDialog::showItem() {
    // Brings the buyable rows to the front and keeps the order within both groups: with the second
    // and fourth guns carried, rows 1, 2, 3, 4 become 2, 4, 1, 3.
    std::ranges::stable_partition(v_items, &ItemData::buyable);
    for (const ItemData& item : v_items) show_row(createLayout(item));
}

Handle<Sprite> BuyBulletDialog::createLayout(const ItemData& item) {
    // A gun that is not carried keeps its icon and price picture, but gets a grey text and backing
    // in place of its own and no callback.
    const char* backing = item.buyable ? "buy_bullet_item_bg.png" : "not_buy_item_bg.png";
    const char* text = item.buyable ? item.content : "not_buy_item_text.png";
    // Captures the gun by value, because the item reference does not outlast the row's
    // construction.
    const DialogCallback onBuy = [this, gun = item.weapon] { buy(gun); };

    auto row = make_row(backing, item.icon, text, 10, 5);
    row->setTag(item.weapon);
    add_price(row.get(), item.price, item.buyable ? onBuy : nullptr);
    return row;
}

void BuyBulletDialog::buy(WEAPON_TYPE gun) {
    // Stops at the limit before any payment starts, so a full gun costs nothing.
    if (WeaponManager::getInstance()->getBulletNumByType(gun) >= kMaxBullets) {
        Toast::show(Toast::kBulletsFull);
        return;
    }
    // Adds the gun's value to the first bullet point: value 2 gives the id two above it. The ids
    // must therefore stay consecutive and in gun order.
    pay(static_cast<POINTID>(POINT_BUY_SHOUQIANG_BULLET + static_cast<int>(gun)), true);
}

void BuyBulletDialog::take_result(const PayResultInfo& result) {
    if (result.isSuccess) {
        report_success(result);
    } else if (const auto goldDialog = BuyGoldDialog::create()) {
        // It needs no close callback: this dialog cannot be closed from under it.
        goldDialog->setpaySuccessCallBack(m_payCallback);
        // The gold dialog joins the scene, not this dialog, and this one stays open beneath it.
        // When create gives null, the failure passes without a new dialog.
        director().runningScene()->add(goldDialog);
    }
}
