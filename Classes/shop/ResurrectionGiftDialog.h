// The pack that is offered when the last life is lost.
#pragma once

#include "core/EventNames.h"
#include "shop/GiftPackDialog.h"

class ResurrectionGiftDialog : public GiftPackDialog {
public:
    static engine::Handle<ResurrectionGiftDialog> create() {
        return engine::make<ResurrectionGiftDialog>();
    }

    ResurrectionGiftDialog() : GiftPackDialog(EventName::kResurrectionGiftPaid) {
        sell({POINT_RESURRECTION_GIFT, "resurrection_gift_title.png",
              "resurrection_gift_content.png", "resurrection_gift_prompt.png",
              "resurrection_gift_price.png"});
    }
};
