// The five interfaces through which controls, actors and helpers report to GameScene. The scene
// outlives every holder, and nothing is deleted through them.
#pragma once

#include "actors/ActorTypes.h"
#include "actors/Weapons.h"
#include "engine/base/Geometry.h"

namespace SHOP_PRODUCT_NS {
class ShopProductSprite;
}

// From the on-screen controls. The scene decides whether a press has any effect.
class ControlDelegate {
public:
    virtual void left_btn_down() = 0;
    virtual void left_btn_up() = 0;
    virtual void right_btn_down() = 0;
    virtual void right_btn_up() = 0;
    virtual void gun_btn_up() = 0;
    virtual void gun_btn_down() = 0;
    virtual void cool_steel_btn_up() = 0;
    virtual void cool_steel_btn_down() = 0;

protected:
    ~ControlDelegate() = default;
};

// From the hunter and the pop-up chooser.
class GameDeleagate {
public:
    // Gold to add.
    virtual void set_gold_num(int gold) = 0;
    virtual void change_bullets_num(WEAPON_TYPE gun, int spent) = 0;
    // The new blood, which a killing bite takes below 0.
    virtual void set_user_blood_num(int blood) = 0;
    virtual void cold_steel_weapon_used_done() = 0;
    // When the death animation has finished.
    virtual void role_dead() = 0;
    virtual bool isGameCompleted() = 0;
    virtual void game_buy_bullet_dlg_user_denied(WEAPON_TYPE gun) = 0;

protected:
    ~GameDeleagate() = default;
};

// From a door, with the map point at which to show the gift.
class GiftDelegate {
public:
    virtual void addGift(engine::Vec2 position) = 0;

protected:
    ~GiftDelegate() = default;
};

// From the shop's touch router.
class CLICK_PRODUCT_DELEGATE {
public:
    virtual void shop_buy_item(SHOP_PRODUCT_NS::ShopProductSprite* product) = 0;

protected:
    ~CLICK_PRODUCT_DELEGATE() = default;
};

// From a dinosaur: after its gold is paid, and before its death animation.
class DinoDelegate {
public:
    virtual void dino_dead(const WEAPON_TYPE& weapon, bool byColdSteel, const DINO_TYPE& kind) = 0;

protected:
    ~DinoDelegate() = default;
};
