/*
 * Makes a product sprite from a frame name, and refreshes its level and price from the settings,
 * so a purchase must be stored there before upgrade() runs.
 */
#include "shop/ShopProductSprite.h"

#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "shop/ShopProductHandler.h"

using namespace engine;

namespace SHOP_PRODUCT_NS {

Handle<ShopProductSprite> ShopProductSprite::createShopProduct(const std::string& frame) {
    auto product = make<ShopProductSprite>();
    product->showFrame(frame);
    return product;
}

void ShopProductSprite::upgrade() {
    logDebug("现在的武器的等级试试");
    setLevel(settings().getInt(product_named(m_productString).levelKey));
    setCostMoney(ShopProductHandler::getCostMoney(m_productString));
}

}  // namespace SHOP_PRODUCT_NS
