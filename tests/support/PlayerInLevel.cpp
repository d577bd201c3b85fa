#include <gtest/gtest.h>

#include <algorithm>

#include "actors/Dino.h"
#include "actors/Door.h"
#include "actors/Role.h"
#include "level/GameScene.h"
#include "support/Player.h"

using namespace engine;

namespace {

// From his centre to where he last saw a dinosaur's, in pixels. It bites from 185.
constexpr float kAboutToBite = 230, kWithinReach = 280, kClosingIn = 330, kOnScreen = 1000;
// So many closing in are better met with the hook, which strikes them all.
constexpr int kCrowdForPistol = 2, kCrowdForShotgun = 3;
constexpr int kShotsBeforeTurning = 4;
constexpr float kDoorMargin = 20;
constexpr float kPatienceSeconds = 300;
constexpr int kTapsAtADoor = 3;  // before he gives the house up
constexpr char kPayButton[] = "dialog_reward_text.png";

}  // namespace

Player::Outcome Player::playLevel() {
    outcome_ = {};
    waitForScene();
    if (testing::Test::HasFatalFailure()) return outcome_;
    const std::vector<Door*> houses = game_.all<Door>();
    housesAhead_.assign(houses.begin(), houses.end());
    isInArena_ = game_.shows("map/door/door_closed1.png");
    const int gold = game_.gold();

    takeBestGun();
    while (outcome_.seconds < kPatienceSeconds) {
        if (hunter_->getIsDead() && !outlive()) break;
        if (!isPlaying()) break;
        act();
        step();
    }
    stand();
    ceaseFire();

    outcome_.isCleared = scene_->isGameCompleted();
    outcome_.blood = hunter_->getRoleCurrentBlood();
    outcome_.goldEarned = game_.gold() - gold;
    return outcome_;
}

bool Player::outlive() {
    ++outcome_.deaths;
    stand();
    ceaseFire();
    // A spare life brings him back by itself; without one the rebirth is offered.
    while (hunter_->getIsDead() && !game_.shows(kPayButton)) step();
    if (hunter_->getIsDead()) {
        if (!isPayingToGoOn_) return false;
        game_.tap(kPayButton);
        game_.answerPayment(true);
    }
    while (!isPlaying()) step();
    takeBestGun();
    return true;
}

void Player::act() {
    if (scene_->isPaused()) {
        ceaseFire();
        closePopUps();
        takeBestGun();
    } else if (tactics_ == Tactics::Run) {
        walk(Control::Right);
    } else if (const std::optional<FACE_DIRECTION> side = chooseSide()) {
        attack(*side);
    } else {
        ceaseFire();
        if (!isInArena_) pressOn();
    }
}

// --- Seeing.

void Player::look() {
    Sight sight;
    const Rect screen = hunter_->getVisibleMapArea();
    for (const Dino* dino : *hunter_->getDinoVS()) {
        if (screen.contains(dino->position())) sight.push_back({dino, dino->x()});
    }
    sights_.pop_front();
    sights_.push_back(std::move(sight));
}

int Player::countWithin(float range, FACE_DIRECTION side) const {
    return static_cast<int>(std::ranges::count_if(sights_.front(), [&](const auto& seen) {
        const auto& [dino, x] = seen;
        const bool isDead = std::ranges::count(*hunter_->getDinoVS(), dino) == 0;
        const float distance = (x - hunter_->x()) * sign_of(side);
        return distance > 0 && distance < range && !(isDead && skill_.countsHits);
    }));
}

bool Player::isSwinging() const {
    return hunter_->childOfType<Skeleton>()->animation(0).starts_with("attackWith");
}

// --- Fighting.

bool Player::canShoot() const { return tactics_ == Tactics::Fight && bulletsInHand() > 0; }

// He deals with what he is facing, unless something is about to bite him from behind. Between two
// crowds that has him strike left and right in turn.
std::optional<FACE_DIRECTION> Player::chooseSide() const {
    const FACE_DIRECTION front = hunter_->getRoleFaceDirection();
    const FACE_DIRECTION back = front == FACE_RIGHT ? FACE_LEFT : FACE_RIGHT;
    const int blowsOwed = countWithin(kAboutToBite, front) > 0 ? kShotsBeforeTurning : 1;
    if (countWithin(kAboutToBite, back) > 0 && blowsSinceTurn_ >= blowsOwed) return back;

    for (const float range : {kWithinReach, canShoot() ? kOnScreen : 0}) {
        for (const FACE_DIRECTION side : {front, back}) {
            if (countWithin(range, side) > 0) return side;
        }
    }
    return std::nullopt;
}

void Player::attack(FACE_DIRECTION side) {
    stand();
    if (stepsToNextTap_ > 0 || isSwinging()) return;
    if (hunter_->getRoleFaceDirection() != side) {
        press(side == FACE_RIGHT ? Control::Right : Control::Left);
        blowsSinceTurn_ = 0;
        return;
    }
    ++blowsSinceTurn_;
    const int crowd = countWithin(kClosingIn, FACE_LEFT) + countWithin(kClosingIn, FACE_RIGHT);
    if (canShoot() && gun_ == WEAPON_CHONGFENGQIANG) {
        holdTrigger();
    } else if (canShoot() && crowd < (gun_ == WEAPON_PENZI ? kCrowdForShotgun : kCrowdForPistol)) {
        press(Control::Gun);
    } else {
        press(Control::ColdSteel);
        blowsSinceTurn_ = kShotsBeforeTurning;  // one swing checks everything on that side
    }
}

void Player::holdTrigger() {
    if (isTriggerHeld_ || !waitForThumb()) return;
    game_.hold(Control::Gun);
    isTriggerHeld_ = true;
}

void Player::ceaseFire() {
    if (std::exchange(isTriggerHeld_, false)) game_.release(Control::Gun);
}

// --- Getting on.

// To the next house, and after the last one to the exit. He does not walk back for a house.
void Player::pressOn() {
    const auto nextDoor = [this] { return housesAhead_.front()->getDoorClickBox(); };
    while (!housesAhead_.empty() && hunter_->x() > nextDoor().right()) housesAhead_.pop_front();
    if (!housesAhead_.empty() && hunter_->x() > nextDoor().left() + kDoorMargin) {
        search(*housesAhead_.front());
        housesAhead_.pop_front();
    } else if (heldArrow_ || stepsToNextTap_ <= 0) {
        walk(Control::Right);
    }
}

// He aims at the middle of the door, and taps again when he sees that he missed, unless dinosaurs
// are upon him. Once inside, a tap anywhere takes him out.
void Player::search(Door& house) {
    const auto tapDoor = [&] {
        const bool lands = waitForThumb();
        if (lands) touch(house.parent()->toWorld().apply(house.getDoorClickBox().centre()));
    };
    stand();
    tapDoor();
    for (int tries = 1; tries < kTapsAtADoor && !hunter_->getIsEnterHouse(); ++tries) {
        for (int i = 0; i < skill_.reaction; ++i) step();
        if (countWithin(kClosingIn, FACE_LEFT) + countWithin(kClosingIn, FACE_RIGHT) > 0) return;
        tapDoor();
    }
    if (!hunter_->getIsEnterHouse()) return;  // a bite has pushed him from the door
    while (house.getIsCanGetReward()) step();
    for (int i = 0; i < skill_.reaction; ++i) step();
    do {
        tapDoor();
    } while (hunter_->getIsEnterHouse());
    while (hunter_->isIndoors()) step();
    ++outcome_.housesSearched;
    takeBestGun();
}
