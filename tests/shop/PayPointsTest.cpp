/*
 * Buys at every pay point in the table and compares the player's goods before and after. A row
 * gives the save to start from, the route to the button and the exact gain; the one parameterised
 * test first fails to pay, then pays. goodsOf turns the state into a value that can be compared
 * whole, so goods that were not meant to change are checked too. A last test buys bullets for guns
 * that are nearly full.
 */
#include "core/JNITools.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "shop/Shopping.h"

namespace {

using testing::Contains;

// Serves both as a total and as a difference, so its numbers may be negative. Equality covers all
// the fields, which lets one comparison catch an unwanted gift as well as a missing one.
struct Goods {
    int gold = 0;
    // Indexed by WEAPON_TYPE, so the table's rows list the guns in the order of that enum: pistol,
    // shotgun, submachine gun, machine gun.
    std::array<int, 4> bullets{};
    int lives = 0, machineGunLevel = 0;
    bool unlimited = false;

    bool operator==(const Goods&) const = default;
    // Lets a failed comparison print readable goods instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Goods& goods) {
        return out << goods.gold << " gold, bullets " << testing::PrintToString(goods.bullets)
                   << ", " << goods.lives << " lives, machine gun " << goods.machineGunLevel
                   << (goods.unlimited ? ", unlimited" : "");
    }
};

// What the player has over and above `base`.
Goods goodsOf(const Game& game, const Goods& base = {}) {
    const GunKeys machineGun = keys_of(WEAPON_JIGUANQIANG);
    // The level is multiplied by the owned flag, so a level stored for a gun he lacks counts as 0.
    // The unlimited sign is taken as it is now, without subtracting the base's.
    Goods goods{.gold = game.gold() - base.gold,
                .lives = game.stored(StoredKey::kLives) - base.lives,
                .machineGunLevel = game.stored(machineGun.owned) * game.stored(machineGun.level) -
                                   base.machineGunLevel,
                .unlimited = game.shows("unlimited.png")};
    for (const WEAPON_TYPE gun : kAllGuns)
        goods.bullets[gun] = game.bullets(gun) - base.bullets[gun];
    return goods;
}

using Route = std::function<void(Game&)>;

// A negative gold gain marks goods paid for with gold, and it is the price as well: PistolBullets
// gains -700 and so costs 700. Other rows go through a payment.
struct Purchase {
    std::string name;
    int point;
    // Has to fit the route. An empty gun makes the pack open on firing, and the small gift already
    // bought makes the bullet gift come next.
    Save save;
    Route route;  // from the menu to the button
    const char* button;
    Goods gain;
};

// Only the pointer is captured, so the name must outlive the route, as a string literal does.
Route inLevel(const char* button) {
    return [=](Game& game) { game.enterLevel(), game.tap(button); };
}
// Needed for the rows of the dialog, which lie under the pack that opens with it.
Route inRows(const char* button) {
    return [=](Game& game) { game.enterLevel(), openRows(game, button); };
}
void fireEmptyGun(Game& game) { game.enterLevel(), game.press(Game::Control::Gun); }
// Ends with the revival offer open. The Resurrection row gains 2 lives because the count stands at
// -1 there and ends at 1.
void die(Game& game) { game.enterLevel(), loseLastLife(game); }
void toMachineGun(Game& game) { game.enterShop(), walkTo(game, "shop_jiguanqiang.png"); }
void openSmallGift(Game& game) { game.enterShop(), game.tap("xiaolibao_img.png"); }
// The button is only ever shown on platform 1, so the platform changes under it.
void openLifeGift(Game& game) { game.enterShop(), SDKPlatform("3"), game.tap("xiaolibao_img.png"); }

// The 1000 gold just covers the dearest bullets in the table, those for the machine gun.
Save carrying(WEAPON_TYPE gun, int bullets) { return Save().gold(1000).gun(gun, bullets); }

// clang-format off
const Purchase kPurchases[] = {
    {"SmallGold", 101, {}, inRows(kGoldButton), "buy_gold_price_1.png", {1000}},
    {"LargeGold", 102, {}, inRows(kGoldButton), "buy_gold_price_2.png", {5000}},
    {"Resurrection", 103, Save().blood(1), die, kPayButton, {.lives = 2}},
    {"PistolPack", 104, carrying(WEAPON_SHOUQIANG, 0), fireEmptyGun, kPayButton,
     {.bullets = {400, 0, 0, 0}, .unlimited = true}},
    {"ShotgunPack", 105, carrying(WEAPON_PENZI, 0), fireEmptyGun, kPayButton,
     {.bullets = {0, 250, 0, 0}, .unlimited = true}},
    {"SubmachineGunPack", 106, carrying(WEAPON_CHONGFENGQIANG, 0), fireEmptyGun, kPayButton,
     {.bullets = {0, 0, 300, 0}, .unlimited = true}},
    {"MachineGunPack", 107, carrying(WEAPON_JIGUANQIANG, 0), fireEmptyGun, kPayButton,
     {.bullets = {0, 0, 0, 200}, .unlimited = true}},
    {"WeeklyPack", 108, {}, inLevel(kBulletButton), kPayButton, {1500, {200, 200, 200, 200}}},
    {"GoldPack", 109, {}, inLevel(kGoldButton), kPayButton, {11000}},
    {"MachineGun", 110, {}, toMachineGun, "shop_jiguanqiang.png",
     {.bullets = {0, 0, 0, 150}, .machineGunLevel = 1}},
    {"MachineGunLevel", 111, carrying(WEAPON_JIGUANQIANG, 9), toMachineGun, "shop_jiguanqiang.png",
     {.machineGunLevel = 1}},
    {"SmallGoldGift", 112, {}, openSmallGift, kPayButton, {300}},
    {"SmallBulletGift", 113, Save().set(StoredKey::kBoughtSmallGoldGift, 1), openSmallGift,
     kPayButton, {0, {50, 50, 50, 50}}},
    {"SmallLifeGift", 113, {}, openLifeGift, kPayButton, {.lives = 1}},
    {"PistolBullets", 114, carrying(WEAPON_SHOUQIANG, 9), inRows(kBulletButton),
     "price_shouqiang.png", {-700, {250, 0, 0, 0}}},
    {"ShotgunBullets", 115, carrying(WEAPON_PENZI, 9), inRows(kBulletButton),
     "price_penzi.png", {-800, {0, 180, 0, 0}}},
    {"SubmachineGunBullets", 116, carrying(WEAPON_CHONGFENGQIANG, 9), inRows(kBulletButton),
     "price_chongfengqiang.png", {-900, {0, 0, 200, 0}}},
    {"MachineGunBullets", 117, carrying(WEAPON_JIGUANQIANG, 9), inRows(kBulletButton),
     "price_jiguanqiang.png", {-1000, {0, 0, 0, 150}}},
};
// clang-format on

class PayPoint : public testing::TestWithParam<Purchase> {};

TEST_P(PayPoint, GrantsNothingUntilItIsPaidAndThenExactlyItsGoods) {
    const Purchase& purchase = GetParam();
    // Above zero only for goods sold for gold; SmallGold, which gains 1000, gives -1000 and takes
    // the payment branch.
    const int goldPrice = -purchase.gain.gold;
    Game game(purchase.save);
    purchase.route(game);
    // Taken after the route, since playing up to the button may itself change bullets or lives.
    const Goods before = goodsOf(game);

    if (goldPrice > 0) {
        // One gold too few, such as 699 for a price of 700, must leave the gold as it was and open
        // the gold dialog with its pack.
        engine::settings().setInt(StoredKey::kGold, goldPrice - 1);
        game.tap(purchase.button);
        EXPECT_EQ(game.gold(), goldPrice - 1);
        // The gold is put back so that the comparison below sees no difference made by the test
        // itself.
        engine::settings().setInt(StoredKey::kGold, before.gold);
        game.tap(kCloseButton);  // the gold pack
        game.tap(kCloseButton);  // the gold dialog
    } else {
        game.tap(purchase.button);
        EXPECT_THAT(game.activity.calls, Contains("pay(" + std::to_string(purchase.point) + ")"));
        // A refused payment must leave the button usable, since the same one is tapped again
        // below.
        game.answerPayment(false);
    }
    EXPECT_EQ(goodsOf(game, before), Goods{});

    game.tap(purchase.button);
    if (goldPrice > 0) {
        // The shop's record uses the last two digits of the point: 114 at 700 gold is recorded as
        // (14, 700).
        EXPECT_THAT(game.activity.calls, Contains(engine::format("buyShopProductRecord(%d, %d)",
                                                                 purchase.point % 100, goldPrice)));
    } else {
        game.answerPayment(true);
    }
    EXPECT_EQ(goodsOf(game, before), purchase.gain);

    // What is still open is the host of a pack, or the bullet dialog.
    if (game.shows(kCloseButton)) {
        EXPECT_FALSE(isPlaying(game));
        game.tap(kCloseButton);
    }
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_TRUE(isPlaying(game));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Every, PayPoint, testing::ValuesIn(kPurchases),
                         [](const auto& test) { return test.param.name; });

TEST(PayPoints, BoughtBulletsGoPastTheCap) {
    const GunKeys pistol = keys_of(WEAPON_SHOUQIANG),
                  submachineGun = keys_of(WEAPON_CHONGFENGQIANG);
    const struct {
        const char* name;
        Save save;
        Route route;
        const char* counted;
        int after;
    } cases[] = {
        {"PistolPack", Save().gun(WEAPON_SHOUQIANG, 900).set(pistol.presses, 299),
         [](Game& game) { game.enterLevel(), game.press(Game::Control::Gun); }, pistol.bullets,
         899 + 400},
        {"WeeklyPack", Save().set(submachineGun.bullets, 990), inLevel(kBulletButton),
         submachineGun.bullets, 990 + 200},
        {"SmallBulletGift",
         Save().set(StoredKey::kBoughtSmallGoldGift, 1).set(submachineGun.bullets, 998),
         openSmallGift, submachineGun.bullets, 998 + 50},
    };
    for (const auto& [name, save, route, counted, after] : cases) {
        SCOPED_TRACE(name);
        Game game(save);
        route(game);
        payAndSucceed(game);
        EXPECT_EQ(game.stored(counted), after);
    }
}

}  // namespace
