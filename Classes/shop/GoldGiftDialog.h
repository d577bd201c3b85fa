// The large gold pack, on top of BuyGoldDialog.
#pragma once

#include "core/EventNames.h"
#include "shop/GiftPackDialog.h"

class GoldGiftDialog : public GiftPackDialog {
public:
    static engine::Handle<GoldGiftDialog> create() { return engine::make<GoldGiftDialog>(); }

    // sell() runs in the body, once the base holds the event name that the frame needs. The point
    // brings 11000 gold by the table of offers.
    GoldGiftDialog() : GiftPackDialog(EventName::kGoldGiftPaid) {
        sell({POINT_GOLD_GIFT, "gold_gift_title.png", "gold_gift_content.png",
              "gold_gift_prompt.png", "week_and_gold_gift_price.png"});
    }
};
