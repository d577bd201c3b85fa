// The shop's small pack: gold, bullets or a life, by distribution platform.
#pragma once

#include "core/EventNames.h"
#include "shop/GiftPackDialog.h"

class AllSmallGiftDialog : public GiftPackDialog {
public:
    // Also null on a platform that sells no small pack.
    static engine::Handle<AllSmallGiftDialog> create() {
        return engine::make<AllSmallGiftDialog>();
    }
    AllSmallGiftDialog() : GiftPackDialog(EventName::kSmallGiftPaid) {}

    bool init() override;

private:
    static const Pack* pack_on_offer();

    void eventListenerCallBack(const engine::Event& event) override;
};
