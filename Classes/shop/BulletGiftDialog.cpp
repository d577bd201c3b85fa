/*
 * Picks the pack of the given gun from a fixed table and passes it to the base to sell.
 */
#include "shop/BulletGiftDialog.h"

void BulletGiftDialog::setWeaponType(WEAPON_TYPE gun) {
    static constexpr char kTitle[] = "bullet_gift_title.png";
    // Indexed by the gun's enum value, so the rows must keep the order of WEAPON_TYPE.
    static constexpr std::array<Pack, kAllGuns.size()> kPacks{{
        {POINT_SHOUQIANG_BULLET_GIFT, kTitle, "bullet_gift_content_shouqiang.png",
         "bullet_gift_prompt_shouqiang.png", "bullet_gift_price_sq_pz.png"},
        {POINT_PENZI_BULLET_GIFT, kTitle, "bullet_gift_content_penzi.png",
         "bullet_gift_prompt_penzi.png", "bullet_gift_price_sq_pz.png"},
        {POINT_CHONGFENGQIANG_BULLET_GIFT, kTitle, "bullet_gift_content_chongfengqiang.png",
         "bullet_gift_prompt_chongfengqiang.png", "bullet_gift_price_cfq_jgq.png"},
        {POINT_JIGUANQIANG_BULLET_GIFT, kTitle, "bullet_gift_content_jiguanqiang.png",
         "bullet_gift_prompt_jiguanqiang.png", "bullet_gift_price_cfq_jgq.png"},
    }};
    // The check guards the index: a weapon that is not a gun leaves the dialog without a pack.
    if (is_gun(gun)) sell(kPacks[gun]);
}
