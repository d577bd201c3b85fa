// Sells bullets for gold, one row per gun, under the weekly pack. It stays open after a purchase,
// and opens BuyGoldDialog when the gold does not suffice.
#pragma once

#include <vector>

#include "shop/OfferListDialog.h"

class BuyBulletDialog : public OfferListDialog {
public:
    struct ItemData {
        const char *icon, *content, *price;
        WEAPON_TYPE weapon;
        bool buyable = false;
    };

    static engine::Handle<BuyBulletDialog> create() { return engine::make<BuyBulletDialog>(); }
    BuyBulletDialog();

    // The carried guns, whose bullets can be bought. Adds the rows and the weekly pack, so it comes
    // before setpaySuccessCallBack.
    void setWeaponTypes(const std::vector<WEAPON_TYPE>& guns);
    void setCloseCallBcke(DialogCallback callback) { setCloseCallBack(std::move(callback)); }

private:
    void loadItemData();
    void showItem();
    engine::Handle<engine::Sprite> createLayout(const ItemData& item);

    void buy(WEAPON_TYPE gun);
    void take_result(const PayResultInfo& result) override;

    std::vector<ItemData> v_items;
};
