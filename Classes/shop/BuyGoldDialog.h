// Sells two amounts of gold for money, under the large gold pack. It closes after a purchase.
#pragma once

#include <vector>

#include "shop/OfferListDialog.h"

class BuyGoldDialog : public OfferListDialog {
public:
    static engine::Handle<BuyGoldDialog> create() { return engine::make<BuyGoldDialog>(); }
    BuyGoldDialog();

private:
    void loadItemData();
    void showItems();
    void createLayout(const char* icon, const char* content, const char* price, int tag);

    void buy(POINTID point);
    void take_result(const PayResultInfo& result) override;

    std::vector<engine::Handle<engine::Sprite>> v_rows;
};
