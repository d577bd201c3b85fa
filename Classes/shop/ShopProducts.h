// What the shop sells, and what it costs.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "actors/Weapons.h"
#include "core/StoredKeys.h"

namespace SHOP_PRODUCT_NS {

enum SHOP_PRODUCT : int {
    PRODUCT_SHOUQIANG,
    PRODUCT_JIGUANQIANG,
    PRODUCT_PENZI,
    PRODUCT_CHONGFENGQIANG,
    PRODUCT_LENGBINGQI,
    PRODUCT_BLOOD,
};

// A weapon costs `toBuy` until it is owned, `firstUpgrade` at level 1, and from then on `base`
// plus `perLevel` for each level above 1.
struct Prices {
    int toBuy, firstUpgrade, base, perLevel;
};

struct ProductRules {
    std::string_view name;  // the "product" property on the shop's map
    const char* frame;
    SHOP_PRODUCT kind;
    const char *ownedKey, *levelKey;
    Prices prices;  // in gold, but for the machine gun's, which are money
};

// In the order of the shop's map, which starts with the guns in their own order.
// clang-format off
inline constexpr std::array<ProductRules, 6> kProducts{{
    {"shouqiang",      "shop_shouqiang.png",      PRODUCT_SHOUQIANG,
     kGunKeys[0].owned,     kGunKeys[0].level,          { 700,  700,  700, 100}},
    {"penzi",          "shop_penzi.png",          PRODUCT_PENZI,
     kGunKeys[1].owned,     kGunKeys[1].level,          {1000,  800, 1000, 100}},
    {"chongfengqiang", "shop_chongfengqiang.png", PRODUCT_CHONGFENGQIANG,
     kGunKeys[2].owned,     kGunKeys[2].level,          {1500, 1700, 1700, 120}},
    {"jiguanqiang",    "shop_jiguanqiang.png",    PRODUCT_JIGUANQIANG,
     kGunKeys[3].owned,     kGunKeys[3].level,          {  10,    2,    2,   0}},
    {"lengbingqi",     "shop_gouzi.png",          PRODUCT_LENGBINGQI,
     StoredKey::kHookOwned, StoredKey::kColdSteelLevel, { 600,  750,  750, 100}},
    {"blood",          "shop_blood.png",          PRODUCT_BLOOD,
     "",                    "",                         {  50,   50,   50,   0}},
}};
// clang-format on

// The rules of the product of that name, or those of the `fallback` kind when there is none.
constexpr const ProductRules& product_named(std::string_view name,
                                            SHOP_PRODUCT fallback = PRODUCT_SHOUQIANG) {
    const auto found = std::ranges::find(kProducts, name, &ProductRules::name);
    if (found != kProducts.end()) return *found;
    return *std::ranges::find(kProducts, fallback, &ProductRules::kind);
}

}  // namespace SHOP_PRODUCT_NS
