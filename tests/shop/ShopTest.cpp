/*
 * Walks the hunter through the shop and taps its products, checking the price taken, the level or
 * blood gained and the record sent. Products sold for gold are settled at the tap, while the
 * machine gun and the small gift wait for the answer to a payment. What can't be improved, or
 * can't be afforded, must leave the gold alone. The last tests cover when the small gift is
 * offered and that its grant works outside the shop.
 */
#include <span>

#include "core/JNITools.h"
#include "engine/base/Log.h"
#include "shop/AllSmallGiftDialog.h"
#include "shop/BuyGoldDialog.h"
#include "shop/ShopProductSprite.h"
#include "shop/Shopping.h"

namespace {

using SHOP_PRODUCT_NS::ShopProductSprite;
using testing::Contains;
using testing::IsEmpty;

TEST(Shop, SellsAndUpgradesAtRisingPrices) {
    const struct {
        const char *picture, *levelKey;
        // The first three are paid in turn; the fourth is only read from the label as the next
        // price.
        std::array<int, 4> prices;
        // The pistol and the gouzi start at level 1 and reach 4. For the other two the first
        // purchase is the gun itself, so they reach 3.
        int levelAfterThree, recordId;
    } kProducts[] = {
        {"shop_shouqiang.png", "shouqiang_level_tag", {700, 800, 900, 1000}, 4, 14},
        {"shop_penzi.png", "penzi_level_tag", {1000, 800, 1100, 1200}, 3, 15},
        {"shop_chongfengqiang.png",
         "chongfengqiang_level_num_tag",
         {1500, 1700, 1820, 1940},
         3,
         16},
        {"shop_gouzi.png", "cold_steel_level_tag", {750, 850, 950, 1050}, 4, 15},
    };
    // The twelve purchases cost 12870 together, so gold never runs short.
    Game game(Save().gold(20000));
    game.enterShop();
    for (const auto& product : kProducts) {
        SCOPED_TRACE(product.picture);
        for (const int price : std::span(product.prices).first(3)) {
            const int gold = game.gold();
            tapProduct(game, product.picture);
            EXPECT_EQ(gold - game.gold(), price);
            EXPECT_EQ(game.activity.calls.back(),
                      engine::format("buyShopProductRecord(%d, %d)", product.recordId, price));
        }
        EXPECT_EQ(game.stored(product.levelKey), product.levelAfterThree);
        EXPECT_THAT(game.texts(), Contains(std::to_string(product.levelAfterThree)));
        EXPECT_THAT(game.texts(), Contains(std::to_string(product.prices.back())));
    }
    EXPECT_TRUE(game.shows("chongfengqiang_with_bg.png")) << "the last gun bought is in hand";
}

TEST(Shop, BloodIsSoldUntilTheHunterIsWhole) {
    Game game(Save().gold(500).blood(50));
    game.enterShop();
    // A purchase costs 50 and heals 30, up to 100: 50 becomes 80, then 100 instead of 110. The
    // third tap finds him whole and takes nothing.
    for (const auto& [blood, gold] : {std::pair{80, 450}, {100, 400}, {100, 400}}) {
        tapProduct(game, "shop_blood.png");
        EXPECT_EQ(game.stored(StoredKey::kBlood), blood);
        EXPECT_EQ(game.gold(), gold);
    }
    EXPECT_EQ(game.topmost<ShopProductSprite>()->getLevel(), -1);
}

TEST(Shop, WhatCannotBeImprovedCostsNothing) {
    // The pistol, the machine gun and the gouzi stand at their top levels, 30, 40 and 35. The
    // shotgun is held back by its 999 bullets, and only it shows the sign for that.
    Game game(Save()
                  .gold(9000)
                  .gun(WEAPON_SHOUQIANG, 10, 30)
                  .gun(WEAPON_PENZI, 999)
                  .gun(WEAPON_JIGUANQIANG, 10, 40)
                  .set(StoredKey::kColdSteelLevel, 35));
    game.enterShop();
    // Entering the shop may have made calls of its own, which would spoil the check for none at
    // the end.
    game.activity.calls.clear();
    for (const std::string product : {"shouqiang", "penzi", "jiguanqiang", "gouzi"}) {
        tapProduct(game, "shop_" + product + ".png");
        if (product == "penzi") {
            EXPECT_TRUE(game.shows("bullet_num_max.png"));
        }
    }
    EXPECT_EQ(game.gold(), 9000);
    EXPECT_THAT(game.activity.calls, IsEmpty());
}

TEST(Shop, TooLittleGoldOpensTheGoldDialogWithoutPausing) {
    // The shotgun costs 1000, so he is one gold short.
    Game game(Save().gold(999));
    game.enterShop();
    game.tap("shop_penzi.png");
    EXPECT_TRUE(game.topmost<BuyGoldDialog>());
    EXPECT_TRUE(isPlaying(game));
    EXPECT_EQ(game.gold(), 999);
}

TEST(Shop, TheMachineGunCostsMoneyAndOnlyItsUpgradeCountsForTheTasks) {
    Game game{Save()};
    game.enterShop();
    // The first round buys the gun for 10 yuan and leaves the task's counter at 0; the second
    // upgrades it for 2 and counts 1.
    for (const auto& [price, upgrades] : {std::pair{10, 0}, {2, 1}}) {
        EXPECT_THAT(game.texts(), Contains(std::to_string(price) + " 元"));
        tapProduct(game, "shop_jiguanqiang.png");
        game.answerPayment(true);
        EXPECT_EQ(game.activity.calls.back(),
                  engine::format("buyShopProductRecord(17, %d)", price));
        EXPECT_EQ(cached("every_task_jiguanqiang_level_up"), upgrades);
    }
}

TEST(Shop, TheSmallGiftIsGoldFirstThenBulletsThenGone) {
    Game game{Save()};
    game.enterShop();
    // Paying for the gold gift turns the same button into the bullet gift, and paying for that
    // removes it.
    for (const char* title : {"small_gift_gold_title.png", "small_gift_bullet_title.png"}) {
        game.tap("xiaolibao_img.png");
        EXPECT_TRUE(game.shows(title));
        payAndSucceed(game);
    }
    EXPECT_FALSE(game.shows("xiaolibao_img.png"));
    EXPECT_EQ(game.stored(StoredKey::kShowSmallGift), 0);
}

TEST(Shop, ThePlatformDecidesWhetherThereIsASmallGift) {
    Game game(Save().set(StoredKey::kSdkPlatform, 2));
    game.enterShop();
    EXPECT_FALSE(game.shows("xiaolibao_img.png"));
    // The platform is changed while the game runs, and create must then give null, which its
    // callers have to expect.
    SDKPlatform("0");
    EXPECT_FALSE(AllSmallGiftDialog::create());
}

TEST(Shop, TheSmallGiftCanBeGrantedInALevelWhichHasNoButtonForIt) {
    Game game{Save()};
    game.enterLevel();
    // Calls the payment's callback directly, as if it had succeeded. The level has no gift button
    // to update, and the grant must not depend on one.
    game.scene()->buy_items_event_callback(POINT_SMALL_GIFT, true);
    EXPECT_EQ(game.bullets(WEAPON_PENZI), 50);
}

}  // namespace
