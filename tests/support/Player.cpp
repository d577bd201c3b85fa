/*
 * Plays the way through the menu, the pop-ups and the shop by looking at the screen and touching
 * it. Deliberate taps pass through waitForThumb(), which plays steps until the gap since the last
 * one is over and decides whether this one misses. waitForScene() has to run first in each scene,
 * because step(), the guns and the shop use the pointers that it sets. A held arrow is remembered
 * in heldArrow_, so that stand() can lift the same finger later.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/Role.h"
#include "level/GameScene.h"
#include "level/GameStatusUILayer.h"
#include "shop/DialogFather.h"
#include "shop/ShopProductSprite.h"

using namespace engine;
using namespace SHOP_PRODUCT_NS;

namespace {

constexpr char kClose[] = "close_button.png", kClaimTask[] = "task_get_text.png";
constexpr int kBloodWorthBuying = 75;  // at or below this
constexpr int kBulletsForALongFight = 600;
// Those that gold can buy, best first.
constexpr WEAPON_TYPE kFavouriteGuns[] = {WEAPON_CHONGFENGQIANG, WEAPON_PENZI, WEAPON_SHOUQIANG};

}  // namespace

// --- The menu and the pop-ups.

void Player::leaveMenu() {
    // Works through game_ directly, because the player's own step() reads scene_, which is null
    // until the first waitForScene().
    ASSERT_TRUE(game_.waitUntil([this] { return game_.topmost<DialogFather>() != nullptr; }));
    if (game_.shows("everyday_title.png")) game_.tap("dialog_reward_text.png");
    game_.wait(1);
    game_.tap(kClose);
    game_.tap(game_.shows("resume_game.png") ? "resume_game.png" : "start_game.png");

    // The loading scene shows the help page until it is tapped.
    ASSERT_TRUE(game_.waitUntil(
        [this] { return std::ranges::count(game_.texts(), "加载完成,点击屏幕继续") > 0; }));
    game_.wait(1.5f);
    game_.tap(windowSize().centre());
}

void Player::declineResurrection() {
    for (const char* button : {kClose, "ok_text.png", kClose}) game_.tap(button);
    EXPECT_TRUE(game_.waitUntil([this] { return game_.shows("start_game.png"); }));
}

void Player::closePopUps() {
    // The check for a fatal failure ends the loop when a tap gives up, since its assertion does
    // not return from here.
    stand();
    while (game_.shows(kClose) && !testing::Test::HasFatalFailure()) tap(kClose);
}

// --- Hands.

void Player::step() {
    game_.step();
    // Goes below zero while he is idle, and the next tap then comes at once. Steps that game_
    // takes by itself, as in wait(), are not counted.
    --stepsToNextTap_;
    if (!scene_->isPaused()) outcome_.seconds += 1.0f / 60;
    look();
}

bool Player::waitForThumb() {
    while (stepsToNextTap_ > 0) step();
    // Gaps of 12 to 15 give a spread of 4, so a draw of 10 makes 12 + 10 % 4 = 14 steps. The
    // longest gap must not be below the shortest, or the remainder has no valid divisor.
    const int spread = skill_.longestTapGap - skill_.shortestTapGap + 1;
    stepsToNextTap_ = skill_.shortestTapGap + static_cast<int>(rhythm_() % spread);
    // With 8 misses in a hundred, draws of 0 to 7 miss; with 0, none does. Both draws are made for
    // each tap, hit or miss, so a seed gives the same rhythm every time.
    return static_cast<int>(rhythm_() % 100) >= skill_.missesInAHundred;
}

void Player::tap(const std::string& picture) {
    // The result is dropped on purpose: taps on pictures and nodes take their time but do not
    // miss.
    waitForThumb();
    game_.tap(picture);
}

void Player::tap(const Node& node) {
    waitForThumb();
    touch(Game::centreOf(node));
}

void Player::touch(Vec2 point) {
    game_.touch(TouchPhase::Began, point);
    game_.touch(TouchPhase::Ended, point);
}

void Player::press(Control control) {
    stand();
    if (waitForThumb()) game_.press(control);
}

// An arrow that went down during a swing has not taken, and is pressed again.
bool Player::walk(Control arrow) {
    if (heldArrow_ == arrow && hunter_->getRoleIsRunning()) return true;
    stand();
    // After a miss no arrow is held. Callers that must walk simply try again, and the new gap
    // makes time pass between the tries.
    if (!waitForThumb()) return false;
    game_.hold(arrow);
    heldArrow_ = arrow;
    return true;
}

void Player::stand() {
    if (heldArrow_) game_.release(*std::exchange(heldArrow_, std::nullopt));
}

void Player::waitForScene() {
    ASSERT_TRUE(game_.waitUntil([this] {
        return !director().isChangingScene() && game_.scene() &&
               game_.scene()->isCanHandleRoleControl();
    }));
    scene_ = game_.scene();
    hunter_ = game_.role();
    status_ = game_.topmost<GameStatusUILayer>();
    // Fills the queue with empty sights, so that with a reaction of 15 the first real one has 15
    // blank ones ahead of it.
    sights_.assign(skill_.reaction, {});
}

bool Player::isPlaying() const { return scene_->isCanHandleRoleControl(); }

// --- Guns.

bool Player::owns(WEAPON_TYPE gun) const { return game_.stored(keys_of(gun).owned) != 0; }

WEAPON_TYPE Player::gunInHand() const {
    // Reads the gun off the status display; one of the frames has to be showing, as the result is
    // used unchecked.
    return *std::ranges::find_if(
        kAllGuns, [this](WEAPON_TYPE gun) { return game_.shows(rules_of(gun).statusFrame); });
}

int Player::bulletsInHand() const { return std::stoi(status_->childOfType<GlyphLabel>()->text()); }

int Player::bullets(WEAPON_TYPE gun) const {
    if (!owns(gun)) return 0;
    // The gun in hand is counted from the label on the screen, the others from the store.
    return gun == gunInHand() ? bulletsInHand() : game_.bullets(gun);
}

void Player::takeBestGun() {
    for (const WEAPON_TYPE gun : kFavouriteGuns) {
        if (bullets(gun) == 0) continue;
        // Each tap on the status picture changes the gun, so he taps until the wanted one shows. A
        // pause or the end of play breaks this off, which is why gun_ is read back from the screen
        // below.
        while (gunInHand() != gun && isPlaying() && !scene_->isPaused()) {
            tap(*game_.find(rules_of(gunInHand()).statusFrame));
        }
        break;
    }
    gun_ = gunInHand();
}

// --- The shop.

void Player::visitShop() {
    // An assertion in waitForScene() returns only from there; without this wrapper the visit would
    // go on with stale or null pointers.
    ASSERT_NO_FATAL_FAILURE(waitForScene());
    if (tactics_ != Tactics::Run) {
        claimTasks();
        spendGold();
        // Picks up rewards that became claimable through the purchases. Gold from this round is
        // kept for a later visit.
        claimTasks();
    }
    while (!walk(Control::Right)) {
    }
    EXPECT_TRUE(game_.waitUntil([this] { return !isPlaying(); }));
    stand();
}

void Player::claimTasks() {
    if (!game_.shows("remind.png")) return;
    tap("entry_task_img.png");
    const auto claimThisTab = [this] {
        const auto height = [](const Sprite* button) { return Game::centreOf(*button).y; };
        // Always the top row: those further down may be scrolled out of sight.
        for (game_.wait(1); game_.shows(kClaimTask); game_.wait(1)) {
            // The greatest y is the top row, since y grows upwards.
            tap(*std::ranges::max(game_.findAll(kClaimTask), {}, height));
        }
    };
    claimThisTab();
    tap("unselect_task_top.png");
    claimThisTab();
    closePopUps();
}

// Blood first. Then he saves for the next gun, and once he has the best he keeps it loaded and
// improves it with what is left.
void Player::spendGold() {
    while (hunter_->getRoleCurrentBlood() <= kBloodWorthBuying && buy("blood")) {
    }
    if (tactics_ == Tactics::HookOnly) {
        while (buy("lengbingqi")) {
        }
    } else if (!owns(WEAPON_PENZI)) {
        buy("penzi");
    } else if (!owns(WEAPON_CHONGFENGQIANG)) {
        buy("chongfengqiang");
    } else {
        buySubmachineBullets();
        if (bullets(WEAPON_CHONGFENGQIANG) >= kBulletsForALongFight) buy("chongfengqiang");
    }
}

bool Player::buy(const std::string& productName) {
    const auto products = game_.all<ShopProductSprite>();
    const ShopProductSprite& product =
        **std::ranges::find(products, productName, &ShopProductSprite::getProductString);
    const int gold = game_.gold();
    if (gold < product.getCostMoney()) return false;

    while (!walk(product.x() > hunter_->x() ? Control::Right : Control::Left)) {
    }
    // The arrow stays down while he walks, and stand() lifts it once he is within 100 units of the
    // product.
    EXPECT_TRUE(game_.waitUntil([&] { return std::abs(product.x() - hunter_->x()) < 100; }));
    stand();
    tap(product);
    // Success is judged by the stored gold having gone down, which also ends the callers' loops
    // when a purchase does not go through.
    return game_.gold() < gold;
}

void Player::buySubmachineBullets() {
    const int price = offer_of(POINT_BUY_CHONGFENGQIANG_BULLET).goldPrice;
    // Asked again before each tap, so buying stops at 600 bullets or when the gold no longer
    // covers the price.
    const auto isWanted = [&] {
        return bullets(WEAPON_CHONGFENGQIANG) < kBulletsForALongFight && game_.gold() >= price;
    };
    if (!isWanted()) return;
    tap("add_bullet.png");
    game_.wait(1);
    tap(kClose);  // the weekly pack, which lies over the list
    while (isWanted()) tap("price_chongfengqiang.png");
    closePopUps();
}
