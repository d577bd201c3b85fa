/*
 * Turns the objects of the map's "weapons" group into sprites that carry a frame, a price, a level
 * and their product name, and finds the one under a click. A name leads to its rules through
 * product_named. Ownership and level are read from the settings at every call, so the price and
 * level kept in a sprite are only as fresh as the last time they were set.
 */
#include "shop/ShopProductHandler.h"

#include "core/GameHelper.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace SHOP_PRODUCT_NS {
namespace {
constexpr int kProductZ = 10;
}

void ShopProductHandler::create_shop_products(std::vector<ShopProductSprite*>& products,
                                              TileMap* map) {
    const ObjectGroup* group = map->group("weapons");
    if (!verify(group != nullptr, "不能为空")) return;
    for (const ValueMap& object : group->objects) {
        // An unknown name does not give null here: product_named falls back to the pistol's rules,
        // so the object gets the pistol's frame.
        const auto product = getShopProductSprite(member(object, "product").asString());
        if (!product) continue;
        products.push_back(
            map->addAt(product, GameHelper::getMidPointFromValue(object), kProductZ));
    }
}

Handle<ShopProductSprite> ShopProductHandler::getShopProductSprite(const std::string& product) {
    const ProductRules& rules = product_named(product);
    auto sprite = ShopProductSprite::createShopProduct(rules.frame);
    if (!verify(sprite.get(), "精灵不能为空")) return nullptr;
    logDebug("productStr :%s", product.c_str());
    logDebug("sprite :%i", rules.kind);
    sprite->setCostMoney(getCostMoney(product));
    logDebug("money:%i", sprite->getCostMoney());
    sprite->setProductString(product);
    sprite->setLevel(getProductLevel(product));
    return sprite;
}

int ShopProductHandler::getCostMoney(const std::string& product) {
    const ProductRules& rules = product_named(product, PRODUCT_LENGBINGQI);
    const Prices& prices = rules.prices;
    if (!settings().getBool(rules.ownedKey)) return prices.toBuy;
    const int level = settings().getInt(rules.levelKey);
    // At level 1 the penzi costs 800 to upgrade; at level 3 it costs 1000 + 2 * 100 = 1200.
    return level == 1 ? prices.firstUpgrade : prices.base + (level - 1) * prices.perLevel;
}

int ShopProductHandler::getProductLevel(const std::string& product) {
    const ProductRules& rules = product_named(product);
    if (rules.kind == PRODUCT_BLOOD) return -1;
    const int level = settings().getInt(rules.levelKey);
    // The melee weapon's stored level is returned whether or not it is owned, while a gun counts
    // as 0 until it is bought.
    if (rules.kind == PRODUCT_LENGBINGQI) return level;
    logDebug("level===:%i", level);
    return settings().getBool(rules.ownedKey) ? level : 0;
}

ShopProductSprite* ShopProductHandler::isClickShopProduct(
    const std::vector<ShopProductSprite*>& products, Vec2 mapPoint) {
    const auto found = std::ranges::find_if(products, [&](const ShopProductSprite* product) {
        return product->bounds().contains(mapPoint);
    });
    return found == products.end() ? nullptr : *found;
}

WEAPON_TYPE ShopProductHandler::getWeaponTypeByIndex(int index) {
    // The index is cast as it stands, so callers must number the guns as WEAPON_TYPE does.
    return is_gun(index) ? static_cast<WEAPON_TYPE>(index) : WEAPON_COLD_STEEL;
}

}  // namespace SHOP_PRODUCT_NS
