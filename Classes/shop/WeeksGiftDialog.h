// The weekly pack: bullets for every gun, and gold. On the menu, and on top of BuyBulletDialog.
#pragma once

#include "core/EventNames.h"
#include "shop/GiftPackDialog.h"

class WeeksGiftDialog : public GiftPackDialog {
public:
    static engine::Handle<WeeksGiftDialog> create() { return engine::make<WeeksGiftDialog>(); }

    WeeksGiftDialog() : GiftPackDialog(EventName::kWeeksGiftPaid) {
        sell({POINT_WEEKS_GIFT, "week_gift_title.png", "week_gift_content.png",
              "week_gift_prompt.png", "week_and_gold_gift_price.png"});
    }
};
