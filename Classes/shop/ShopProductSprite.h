// One product on the shop's map, with the level and the price that its labels show.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "shop/ShopProducts.h"

namespace SHOP_PRODUCT_NS {

class ShopProductSprite : public engine::Sprite {
public:
    static engine::Handle<ShopProductSprite> createShopProduct(const std::string& frame);

    // After a purchase: takes the weapon's stored level and its new price. Not for blood.
    void upgrade();

    int getCostMoney() const { return i_costMoney; }
    void setCostMoney(int price) { i_costMoney = price; }
    SHOP_PRODUCT getShopProduct() const { return m_shopProduct; }
    void setShopProduct(SHOP_PRODUCT kind) { m_shopProduct = kind; }
    int getLevel() const { return i_level; }
    void setLevel(int level) { i_level = level; }
    const std::string& getProductString() const { return m_productString; }
    void setProductString(std::string product) { m_productString = std::move(product); }

private:
    int i_costMoney = -1;
    SHOP_PRODUCT m_shopProduct = PRODUCT_SHOUQIANG;
    int i_level = -1;
    std::string m_productString;
};

}  // namespace SHOP_PRODUCT_NS
