// Turns the scene's touches into taps on what stands on the map: doors in a level, products in the
// shop.
#pragma once

#include <vector>

#include "engine/tilemap/TileMap.h"
#include "level/Delegates.h"

class Door;
class DoorHelper;
class Role;
namespace SHOP_PRODUCT_NS {
class ShopProductHandler;
}

struct screenTouchHelper_Data {
    engine::TileMap* pTiledMap = nullptr;
    Role* pRole = nullptr;
    DoorHelper* pDoorHelper = nullptr;
    SHOP_PRODUCT_NS::ShopProductHandler* pShopProductHandler = nullptr;
    CLICK_PRODUCT_DELEGATE* pClickProductDelegate = nullptr;
};

class ScreenTouchHelper {
public:
    using Product = SHOP_PRODUCT_NS::ShopProductSprite;

    explicit ScreenTouchHelper(const screenTouchHelper_Data& data) : m_data(data) {}

    // A tap on a door takes the hunter in; a tap anywhere takes him out again.
    void touches_door_began(const engine::Touches& touches, const std::vector<Door*>& doors);

    // A pressed product is bought when a finger lifts, wherever that is.
    void touches_product_began(const engine::Touches& touches,
                               const std::vector<Product*>& products);
    void touches_product_end(const engine::Touches& touches);
    // Lets go of the pressed product without buying it.
    void cancel_product_press();

private:
    engine::Vec2 on_map(const engine::Touch& touch) const;

    screenTouchHelper_Data m_data;
    Product* m_pPressedProduct = nullptr;
};
