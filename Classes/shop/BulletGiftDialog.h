// The pack of bullets and unlimited shooting for one gun.
#pragma once

#include "core/EventNames.h"
#include "shop/GiftPackDialog.h"

class BulletGiftDialog : public GiftPackDialog {
public:
    static engine::Handle<BulletGiftDialog> create() { return engine::make<BulletGiftDialog>(); }
    BulletGiftDialog() : GiftPackDialog(EventName::kBulletGiftPaid) {}

    // Builds the dialog, so it comes before setOkCallBack.
    void setWeaponType(WEAPON_TYPE gun);
};
