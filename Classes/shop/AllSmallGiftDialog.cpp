/*
 * Chooses one small pack from the stored platform number and sells it through the gift pack base.
 * The choice is made once, in init, and a platform without a pack makes init fail. A successful
 * payment on a platform below 2 sets a stored flag, which changes what platform 1 is offered the
 * next time.
 */
#include "shop/AllSmallGiftDialog.h"

#include "core/PayTools.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "shop/SmallGiftDialog.h"

using namespace engine;

const GiftPackDialog::Pack* AllSmallGiftDialog::pack_on_offer() {
    static constexpr Pack kGold{POINT_SMALL_GOLD_GIFT, "small_gift_gold_title.png",
                                "small_gift_gold_icon.png", "small_gift_gold_prompt.png",
                                "small_gift_gold_price.png"};
    // Shares its payment point with the life pack; the two differ here only in their pictures.
    static constexpr Pack kBullets{POINT_SMALL_GIFT, "small_gift_bullet_title.png",
                                   "small_gift_bullet_icon.png", "small_gift_bullet_prompt.png",
                                   "small_gift_bullet_price.png"};
    static constexpr Pack kLife{
        POINT_SMALL_GIFT, "small_gift_resurrection_title.png", "small_gift_resurrection_icon.png",
        "small_gift_resurrection_prompt.png", "small_gift_resurrection_price.png"};

    switch (settings().getInt(StoredKey::kSdkPlatform)) {
        // Platform 1 sells gold until the flag is set, then bullets.
        case 1: return settings().getBool(StoredKey::kBoughtSmallGoldGift) ? &kBullets : &kGold;
        case 2: return &kBullets;
        case 3: return &kLife;
        default: return nullptr;
    }
}

bool AllSmallGiftDialog::init() {
    const Pack* pack = pack_on_offer();
    // Looks for a pack first, so the base is not initialised when there is nothing to sell.
    if (!pack || !GiftPackDialog::init()) return false;
    logDebug(" small gift pointId = %d", pack->point);
    sell(pack->point,
         SmallGiftDialog::createSmallGigt(pack->title, pack->content, pack->prompt, pack->price));
    return true;
}

void AllSmallGiftDialog::eventListenerCallBack(const Event& event) {
    // The flag is read for platform 1 alone, so a success on 2 or 3 leaves it untouched.
    if (event.dataAs<PayResultInfo>()->isSuccess &&
        settings().getInt(StoredKey::kSdkPlatform) < 2) {
        settings().setBool(StoredKey::kBoughtSmallGoldGift, true);
        settings().flush();
    }
    // Runs for failures too, and after the flush, so the flag is already stored when the base
    // handles the result.
    GiftPackDialog::eventListenerCallBack(event);
}
