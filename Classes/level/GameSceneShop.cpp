// GameScene as the shop between two levels.

#include <algorithm>

#include "actors/Role.h"
#include "actors/RoleDataManager.h"
#include "actors/WeaponManager.h"
#include "core/DigitStrips.h"
#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/Lettering.h"
#include "core/PayTools.h"
#include "core/StoredKeys.h"
#include "core/Toast.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "level/GameScene.h"
#include "level/GameStatusUILayer.h"
#include "shop/GiftAndBuyResultHelper.h"
#include "shop/PopWindowHelper.h"
#include "shop/ShopProductHandler.h"
#include "shop/ShopProductSprite.h"
#include "tasks/TaskLayer.h"
#include "tasks/TaskManager.h"

using namespace engine;
using SHOP_PRODUCT_NS::ShopProductSprite;

namespace {

// A product's index is its place on the shop map; the first four are the guns.
constexpr int kMachineGunIndex = WEAPON_JIGUANQIANG, kColdSteelIndex = 4, kBloodIndex = 5;

// A row's place is the product's index, shared with v_shopProductVs and both label arrays, so rows
// can't be moved on their own. Blood has no level, hence its null levelObject: a label array
// filled from that column has to end before the blood row, since add_labels hands the name
// straight to the map.
struct ProductRow {
    const char *levelObject, *priceObject;
    int recordId;  // for the statistics service, which has always been given some twice
};
constexpr ProductRow kProducts[] = {
    {"shouqiang_level", "shouqiang_price", 14},
    {"penzi_level", "penzi_price", 15},
    {"chongfengqiang_level", "chongfengqiang_price", 16},
    {"jiguanqiang_level", "jiguanqiang_price", 17},
    {"lengbingqi_level", "lengbingqi_price", 15},
    {nullptr, "blood_price", 16},
};

constexpr int kBloodPerPurchase = 30;
constexpr int kSmallGiftPlatform = 1;
constexpr int kLabelZOrder = 5;
constexpr lettering::Face kLabelFace = lettering::plain(colors::kBlack);

// The values run on from 965, and shop_click_event tells the buttons apart by nothing else, so
// each has to stay distinct.
enum ButtonTag { kMuchGoldTag = 965, kLittleGoldTag, kSmallGiftTag, kTaskTag };

// Puts a label on each product's object of the group; what the map lacks is logged and left null.
template <std::size_t N>
void add_labels(TileMap& map, const char* group, const char* ProductRow::*object,
                lettering::Face face, std::array<TextLabel*, N>& labels) {
    // The length of the caller's array, not of kProducts, sets how many rows are read, so N may
    // not exceed the table. Without the group every entry keeps the value it had.
    const TiledMapUtils* maps = GameHelper::getInstance()->getTiledMapUtils();
    if (!maps->requireObjectsGroup(&map, group)) return;
    for (std::size_t i = 0; i < N; ++i) {
        // The member pointer picks the column of the table, so the same loop serves levels and
        // prices. The labels start empty; the modify functions fill them in afterwards.
        if (const auto place = maps->requireObjectRect(&map, group, kProducts[i].*object)) {
            labels[i] = map.addAt(lettering::label("", 20, face), place->centre(), kLabelZOrder);
        }
    }
}

// A number wider than its place on the plate is drawn smaller: a save may hold a level of a
// million.
void fit_to_place(TextLabel& label, const TileMap& map, const char* group, const char* object) {
    const TiledMapUtils* maps = GameHelper::getInstance()->getTiledMapUtils();
    if (const auto place = maps->requireObjectRect(&map, group, object)) {
        fit_width(label, place->width);
    }
}

// Null for an index outside the list.
template <class List>
auto* entry_at(const List& list, int index) {
    // The size is taken as a signed number, so the comparison with an int index needs no
    // conversion. An index of -1 fails the first test and gives null.
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

// Reads kProducts without a check. Both callers pass an existing row, and only once the purchase
// is going through: touch_product_event after giving the goods, the machine gun's handler after a
// successful payment.
void record_purchase(int index, int price) {
    JNITools* java = GameHelper::getInstance()->getJniTools();
    java->buyOKRecord();
    java->buyShopProductRecord(kProducts[index].recordId, price);
}

}  // namespace

// --- Building.

void GameScene::init_shop_ui() {
    Menu* menu = add(Menu::create());
    // The click handler captures only the scene, because it runs long after this function's locals
    // are gone. All the buttons share it and differ by tag.
    const auto add_button = [&](const char* frame, ButtonTag tag) {
        const auto click = [this](MenuItem* item) { shop_click_event(item); };
        return menu->add(MenuItem::create(Sprite::fromFrame(frame), click, tag));
    };

    MenuItem* tasks = add_button("entry_task_img.png", kTaskTag);
    // Half the button's size and ten more are taken from the corner, which leaves a gap of ten on
    // both sides.
    tasks->setPosition(size().at(1, 1) - tasks->size().centre() - Vec2{10, 10});
    m_pTaskRemindDot = tasks->addAt(Sprite::fromFrame("remind.png"), tasks->size().at(0.8f, 0.8f));
    // This is only the starting state. Later the dot follows the two task events at the end of
    // this file.
    m_pTaskRemindDot->setVisible(TaskManager::getInstance()->getIsTaskComplete());

    // The platform alone decides, whatever the weekly flag says.
    const bool isOffered = settings().getInt(StoredKey::kSdkPlatform) == kSmallGiftPlatform;
    m_pSmallGiftItem = add_button("xiaolibao_img.png", kSmallGiftTag);
    m_pSmallGiftItem->setPosition({m_pSmallGiftItem->width() / 2 + 10, 0.45f * height()});
    // Hidden and disabled together, so that a gift that is not offered neither shows nor answers a
    // tap.
    m_pSmallGiftItem->setVisible(isOffered);
    m_pSmallGiftItem->setEnabled(isOffered);
}

void GameScene::create_shop_product() {
    // The products have to exist before the labels are made: both label functions read level and
    // price from v_shopProductVs, and with an empty list they would leave the texts blank.
    m_pShopProductHandler->create_shop_products(v_shopProductVs, m_pGameTiledMap);
    create_shop_product_level_ui();
    create_shop_product_price_ui();
}

void GameScene::create_shop_product_level_ui() {
    add_labels(*m_pGameTiledMap, "levels", &ProductRow::levelObject, kLabelFace, m_pLevelLabels);
    for (int i = 0; i < std::ssize(m_pLevelLabels); ++i) modify_shop_product_level(i);
}

void GameScene::create_shop_product_price_ui() {
    add_labels(*m_pGameTiledMap, "prices", &ProductRow::priceObject, kLabelFace, m_pPriceLabels);
    for (int i = 0; i < std::ssize(m_pPriceLabels); ++i) modify_shop_product_price(i);
}

void GameScene::modify_shop_product_level(int index) {
    TextLabel* label = entry_at(m_pLevelLabels, index);
    const ShopProductSprite* product = entry_at(v_shopProductVs, index);
    // Either may be absent: the label when the map lacks its object, the product when the index is
    // outside the list. The others are still brought up to date.
    if (!label || !product) return;
    label->setText(std::to_string(product->getLevel()));
    fit_to_place(*label, *m_pGameTiledMap, "levels", kProducts[index].levelObject);
}

void GameScene::modify_shop_product_price(int index) {
    TextLabel* label = entry_at(m_pPriceLabels, index);
    const ShopProductSprite* product = entry_at(v_shopProductVs, index);
    if (!label || !product) return;
    // The machine gun is paid for with real money, so its price carries the currency: a cost of 6
    // reads "6 元" there and plain "6" on a product sold for gold.
    label->setText(format(index == kMachineGunIndex ? "%i 元" : "%i", product->getCostMoney()));
    fit_to_place(*label, *m_pGameTiledMap, "prices", kProducts[index].priceObject);
}

void GameScene::refresh_shop_product(int index) {
    // The product is raised first, because both labels then read their numbers from it.
    if (ShopProductSprite* product = entry_at(v_shopProductVs, index)) product->upgrade();
    modify_shop_product_level(index);
    modify_shop_product_price(index);
}

void GameScene::attach_hit_shopscene_right_guidearrow_scheudle(float) {
    // Checked afresh on every scheduled call, so the arrow goes away again as soon as he steps out
    // of the rectangle.
    m_pGuideArrow->setVisible(m_pRole->bounds().intersects(m_shopGuideArrowRect));
}

// --- Buying a product.

// What the product gives and its price are stored together.
void GameScene::shop_buy_item(ShopProductSprite* product) {
    // This object lives until the function returns, so it spans the saved bullets, the goods and
    // the gold alike.
    const Settings::Change purchase(settings());
    // The bullets in hand are counted in i_currentBulletNum and reach the store only here. The
    // purchase tests the stored count and then reloads from it, so without this step the shots
    // already fired would come back.
    saveSingleWeaponBullets();
    // The price is read before the product is upgraded, so what is charged is what the label
    // showed. A product that is not in the list gives -1, which touch_product_event turns away.
    touch_product_event(getClickProductIndex(product), product->getCostMoney());
}

int GameScene::getClickProductIndex(const ShopProductSprite* product) const {
    const auto found = std::ranges::find(v_shopProductVs, product);
    return found == v_shopProductVs.end() ? -1 : static_cast<int>(found - v_shopProductVs.begin());
}

// Full blood, or a weapon at its highest level.
bool GameScene::isProductUseless(int index) const {
    const WeaponManager* weapons = WeaponManager::getInstance();
    // Blood and cold steel are settled first, by index, because the last two lines ask about a
    // gun. A gun he does not own yet is never useless, whatever its level.
    if (index == kBloodIndex) return m_pRole->getRoleCurrentBlood() >= kFullBlood;
    if (index == kColdSteelIndex) return !weapons->isCanLevelUpForSteel();
    const WEAPON_TYPE gun = m_pShopProductHandler->getWeaponTypeByIndex(index);
    return weapons->isHaveThisWeapon(gun) && !weapons->isCanLevelUP(gun);
}

void GameScene::touch_product_event(int index, int price) {
    // The checks run from here to isProductUseless before anything is given or charged, so each
    // early return leaves gold, weapons and blood untouched.
    if (!verify(index >= 0 && index < std::ssize(kProducts), " 没有找到点击的精灵")) return;
    WeaponManager* weapons = WeaponManager::getInstance();
    const WEAPON_TYPE gun = m_pShopProductHandler->getWeaponTypeByIndex(index);
    // is_gun keeps blood and cold steel out of this test. It applies to the machine gun too, so no
    // payment is started while its bullets are full, and it comes before the gold test, so a full
    // gun never leads to the offer of gold.
    if (is_gun(gun) && weapons->getBulletNumByType(gun) >= kMaxBullets) {
        return Toast::show(Toast::kBulletsFull);
    }
    // Exactly enough will do: with a price of 300, a purse of 300 goes on and one of 299 opens the
    // gold window. The machine gun is exempt, as it costs no gold.
    if (i_goldNum < price && index != kMachineGunIndex) {
        return m_pPopWindowHelper->show_pop_window_4_buy_gold(getPurchaseCallback(),
                                                              getCloseCallback());
    }
    if (isProductUseless(index)) return;

    // Only the payment is started here. The gun, the record and the new labels come in
    // noti_event_4_buy_or_upgraed_ak once success is reported, so this branch leaves before the
    // gold is touched.
    if (index == kMachineGunIndex) {
        const bool isOwned = weapons->isHaveThisWeapon(gun);
        return PAY_TOOLS::sendPay(
            isOwned ? EventName::kMachineGunUpgradePaid : EventName::kMachineGunPaid,
            isOwned ? POINT_UPGRADE_AK : POINT_BUY_AK, false);
    }
    if (index == kBloodIndex) {
        m_pRole->add_blood_num(kBloodPerPurchase);
        TaskManager::getInstance()->setBuyBlood();
    } else if (index == kColdSteelIndex) {
        weapons->add_cold_steel_level();
    } else {
        // Added to the stored weapons first, because upgrade_all_weapon loads that list anew and
        // gives up if the gun is not in it. It then puts the bought gun in his hand.
        weapons->add_weapon(gun);
        upgrade_all_weapon(gun, true);
    }
    record_purchase(index, price);
    // set_gold_num takes a change, not a total: minus the price here, plus the bought amount in
    // noti_event_4_buy_gold_4_shop_scene.
    set_gold_num(-price);
    // Blood has no level to raise, so its product and price stay as they are.
    if (index != kBloodIndex) refresh_shop_product(index);
}

void GameScene::noti_event_4_buy_or_upgraed_ak(const Event& event) {
    const auto* result = event.dataAs<PayResultInfo>();
    // A missing result counts as a failure, and nothing is given.
    if (!result || !result->isSuccess) return;
    logDebug("v_gameWeaponIndexVs:%lu", v_gameWeaponIndexVs.size());
    logDebug("i_currentBulletIndex:%i", i_currentBulletIndex);
    record_purchase(kMachineGunIndex, m_pShopProductHandler->getCostMoney("jiguanqiang"));

    // He may have fired since the tap. An upgrade tells the tasks by itself.
    saveSingleWeaponBullets();
    WeaponManager::getInstance()->add_weapon(WEAPON_JIGUANQIANG);
    // This handler opens no Settings::Change of its own, so the paid gun is flushed here, before
    // the display follows.
    settings().flush();
    upgrade_all_weapon(WEAPON_JIGUANQIANG, true);
    refresh_shop_product(kMachineGunIndex);
}

// --- The corner buttons.

void GameScene::shop_click_event(MenuItem* item) {
    // Taps are dropped while the hunter can't be controlled.
    if (!isCanHandleRoleControl()) return;
    switch (item->tag()) {
        case kMuchGoldTag: return buy_daliangjinbi_event();
        case kLittleGoldTag: return buy_shaoliangjinbi_event();
        case kSmallGiftTag: return buy_xiaolibao_event();
        case kTaskTag: return shop_show_task_event();
    }
}

void GameScene::buy_daliangjinbi_event() {
    // Both gold offers report under the same event. The point id that comes back with the result
    // decides how much gold is added.
    PAY_TOOLS::sendPay(EventName::kShopGoldPaid, POINT_GOLD_5000, false);
}

void GameScene::buy_shaoliangjinbi_event() {
    PAY_TOOLS::sendPay(EventName::kShopGoldPaid, POINT_GOLD_1000, false);
}

void GameScene::buy_xiaolibao_event() {
    m_pPopWindowHelper->show_pop_window_4_small_libao(getPurchaseCallback(), getCloseCallback());
}

// Saved first: a claimed reward is added to the stored bullets.
void GameScene::shop_show_task_event() {
    saveSingleWeaponBullets();
    // The task layer is added beside the scene and not inside it, so the scene must have a parent
    // by now.
    parent()->add(TaskLayer::create());
}

void GameScene::noti_event_4_buy_gold_4_shop_scene(const Event& event) {
    const auto* result = event.dataAs<PayResultInfo>();
    // Without a result there is nothing to report, so no message appears. A failed payment does
    // get one, and then leaves the gold alone.
    if (!result) return;
    Toast::show(result->isSuccess ? Toast::kPaySuccess : Toast::kPayFailed);
    if (!result->isSuccess) return;
    set_gold_num(
        m_pGiftAndBuyResultHelper->getAddGoldNumByPointId(static_cast<POINTID>(result->pointId)));
}

// --- Tasks.

void GameScene::noti_event_4_have_task_complete(const Event&) {
    m_pTaskRemindDot->setVisible(true);
}

void GameScene::noti_event_4_shop_task_get_reward(const Event&) {
    // Asked anew rather than switched off, since another finished task may still be waiting for
    // its reward.
    m_pTaskRemindDot->setVisible(TaskManager::getInstance()->getIsTaskComplete());
    // The store already holds the new total, so it is copied over. With 500 in hand and 700
    // stored, the purse becomes 700; going through set_gold_num would add a change on top of a sum
    // that already has it.
    if (const int gold = m_pRoleDataManager->getUserGold(); gold != i_goldNum) {
        i_goldNum = gold;
        m_pGameStatusUILayer->setGoldNum(gold);
    }
    // The reward may have been bullets. The count in hand was saved before the task layer opened,
    // so loading it again loses no shots.
    reload_gun_in_hand();
}
