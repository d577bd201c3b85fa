/*
 * Converts touches to map points and asks the door and product handlers what lies under them. A
 * door tap acts at once and records the door on the role, which decides whether the next tap
 * enters or leaves. A product tap takes two steps: the beginning of a touch remembers and enlarges
 * the product, and the end shrinks it and hands it to the delegate. At most one product is held as
 * pressed.
 */
#include "level/ScreenTouchHelper.h"

#include "actors/DoorHelper.h"
#include "actors/Role.h"
#include "core/GameHelper.h"
#include "engine/base/Log.h"
#include "shop/ShopProductHandler.h"
#include "shop/ShopProductSprite.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 1.3f;

// Stops the running animation first, so that a quick press and release do not pull the scale both
// ways, then starts from a known size.
void rescale(Node& product, float from, float to) {
    product.stopActions();
    product.setScale(from);
    product.run(scaleTo(0.1f, to));
}

}  // namespace

Vec2 ScreenTouchHelper::on_map(const Touch& touch) const {
    return GameHelper::getInstance()->getTiledMapUtils()->convertScreenPointToMapPoint(
        m_data.pTiledMap, touch.location);
}

void ScreenTouchHelper::touches_door_began(const Touches& touches,
                                           const std::vector<Door*>& doors) {
    Role& role = *m_data.pRole;
    // A dead role, or one in the middle of a door animation, ignores the tap.
    if (role.getIsDead() || role.getIsShowingEnterOrLeavingDoorAinm()) return;

    for (const Touch& touch : touches) {
        if (Door* stayDoor = role.getRoleStayDoor(); stayDoor && role.getIsEnterHouse()) {
            logDebug("出门");
            stayDoor->click_door_event();
            role.setRoleStayDoor(nullptr);
            // One door action per call: a second finger in the same batch would otherwise see the
            // changed door state and could undo the first.
            return;
        }
        if (Door* door = m_data.pDoorHelper->isTouchClickedDoor(doors, on_map(touch))) {
            logDebug("入门");
            door->click_door_event();
            role.setRoleStayDoor(door);
            return;
        }
    }
}

void ScreenTouchHelper::touches_product_began(const Touches& touches,
                                              const std::vector<Product*>& products) {
    for (const Touch& touch : touches) {
        Product* product = m_data.pShopProductHandler->isClickShopProduct(products, on_map(touch));
        if (!product) continue;
        // Shrinks a product still held from an earlier touch, which would stay enlarged once the
        // pointer moves on.
        cancel_product_press();
        m_pPressedProduct = product;
        rescale(*product, 1, kPressedScale);
        return;
    }
}

void ScreenTouchHelper::touches_product_end(const Touches&) {
    Product* product = m_pPressedProduct;
    if (!product) return;
    play_effect(btn_click_effect);
    // Forgets the product before the delegate runs, so a second lifted finger finds nothing to
    // buy.
    cancel_product_press();
    if (verify(m_data.pClickProductDelegate, "点击商店的代码不能为空")) {
        m_data.pClickProductDelegate->shop_buy_item(product);
    }
}

void ScreenTouchHelper::cancel_product_press() {
    // Clears the pointer in the same step as reading it, so repeated calls do nothing.
    if (Product* product = std::exchange(m_pPressedProduct, nullptr)) {
        rescale(*product, kPressedScale, 1);
    }
}
