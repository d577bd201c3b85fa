// Puts the products on the shop's map, and works out their levels and prices from what the player
// owns. It has no state.
#pragma once

#include <vector>

#include "engine/tilemap/TileMap.h"
#include "shop/ShopProductSprite.h"

namespace SHOP_PRODUCT_NS {

class ShopProductHandler {
public:
    // Appends the products in the map's order. The map holds them.
    static void create_shop_products(std::vector<ShopProductSprite*>& products,
                                     engine::TileMap* map);
    static engine::Handle<ShopProductSprite> getShopProductSprite(const std::string& product);

    static int getCostMoney(const std::string& product);
    // 0 for a gun that is not owned, -1 for blood.
    static int getProductLevel(const std::string& product);

    // The first product under the point, or null.
    static ShopProductSprite* isClickShopProduct(const std::vector<ShopProductSprite*>& products,
                                                 engine::Vec2 mapPoint);
    // No gun for the melee weapon and for blood.
    static WEAPON_TYPE getWeaponTypeByIndex(int index);
};

}  // namespace SHOP_PRODUCT_NS
