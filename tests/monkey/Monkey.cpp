/*
 * Plays the game at random from a seed and checks it after each frame. playABout() picks a mood,
 * which makes its moves frame by frame among interruptions, and afterwards may restart the game or
 * probe whether the menu or the controls still respond. Frames go by in step(), which delivers
 * payment answers, runs the game and looks for a broken rule. The first failure sets hasFailed_,
 * which ends the bout and the waits.
 */
#include "monkey/Monkey.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actors/Role.h"
#include "core/JNITools.h"
#include "frontend/EntryScene.h"
#include "level/GameScene.h"
#include "monkey/Rules.h"

// There only in a build with a sanitizer.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*)());

using namespace engine;
using Control = Game::Control;

namespace {

constexpr int kFramesPerDrawing = 400, kFramesPerLook = 10, kBoutsPerRestart = 30;
constexpr int kPatience = 600;     // frames
constexpr float kWalkSpeed = 5;    // pixels per frame
constexpr int kSteadyFrames = 10;  // more than a bite's knock-back lasts

// Kept ready, so that a crash can tell it too.
char whereabouts[64];

// Uses write() because it may run inside a signal handler, where printf is not allowed. Before the
// first frame the text is empty and nothing is written.
void tellWhereabouts() {
    std::ignore = write(STDERR_FILENO, whereabouts, std::strlen(whereabouts));
}

void tellOnCrash(bool tells) {
    // A weak symbol that nothing defines has a null address, so this skips the call in a build
    // without a sanitizer.
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(tells ? tellWhereabouts : nullptr);
    }
    std::signal(SIGABRT, tells ? +[](int) { tellWhereabouts(); } : SIG_DFL);
}

}  // namespace

Monkey::Monkey(std::uint32_t seed, Start start, int platform)
    : seed_(seed), start_(std::move(start)), platform_(platform) {
    // Printed and flushed before the game starts, so that a crash during the start still leaves
    // the seed to repeat it with.
    std::printf("monkey seed %u\n", seed_);
    std::fflush(stdout);
    tellOnCrash(true);
    // The game's own draws follow the clock, or else the draw before.
    srand48(seed_);
    game_.clock.sleep(std::chrono::seconds(dice_.below(3600)));
    start_(game_);
    SDKPlatform(std::to_string(platform_));
}

Monkey::~Monkey() {
    // Shut down while the crash handlers are still in place, so that a crash in here is told too.
    game_.shutDown();
    tellOnCrash(false);
}

void Monkey::playABout() {
    struct Mood {
        void (Monkey::*move)();
        int longestBout, framesPerInterruption;
    };
    static constexpr Mood kMoods[] = {
        {&Monkey::flail, 300, 60},  {&Monkey::flail, 300, 60},     {&Monkey::browse, 400, 600},
        {&Monkey::brawl, 400, 300}, {&Monkey::advance, 2000, 600}, {&Monkey::idle, 400, 200},
    };
    // Flailing is listed twice, which makes it twice as likely as any other mood.
    const Mood mood = dice_.pick(kMoods);
    for (int left = 1 + dice_.below(mood.longestBout); left > 0 && !hasFailed_; --left) {
        (this->*mood.move)();
        if (dice_.oneIn(mood.framesPerInterruption)) interrupt();
        if (!openLayers().empty() && dice_.oneIn(100)) {
            // The pause panel comes and goes over whatever is open.
            game_.pressBack();
            game_.pressBack();
        }
        step();
    }
    if (hasFailed_) return;
    if (dice_.oneIn(kBoutsPerRestart)) return restart(dice_.oneIn(2));
    // Compared only when no layer is open and no scene change is under way, since the display need
    // not be up to date then.
    if (isUndisturbed() && game_.shows("money.png") &&
        !std::ranges::count(game_.texts(), std::to_string(game_.gold()))) {
        return fail("the gold on display is not the stored gold");
    }
    if (dice_.oneIn(2)) return;
    // Both probes start without fingers down, as a held control would keep the hunter from coming
    // to rest.
    hand_.liftAll();
    game_.scene() ? probeControls() : probeMenu();
}

// --- Moods.

void Monkey::flail() {
    // Three lifts to two landings, so that the fingers do not pile up.
    static constexpr void (Hand::*kMoves[])() = {&Hand::land, &Hand::land, &Hand::lift,
                                                 &Hand::lift, &Hand::lift, &Hand::slide};
    if (!dice_.oneIn(4)) return;
    do {
        (hand_.*dice_.pick(kMoves))();
    } while (dice_.oneIn(2));
}

void Monkey::browse() {
    if (!dice_.oneIn(15)) return;
    hand_.liftAll();
    hand_.tap(dice_.oneIn(2) ? hand_.someButton() : hand_.someTarget());
}

// Returns false only in a level with nothing open over it. Otherwise it uses up the turn with a
// tap, so callers that go on past it can rely on a level scene.
bool Monkey::tapsThrough() {
    if (game_.scene() && openLayers().empty()) return false;
    hand_.liftAll();
    const Sprite* close = game_.find("close_button.png");
    hand_.tap(close && dice_.oneIn(2) ? Game::centreOf(*close) : hand_.someButton());
    return true;
}

// Stays at the controls, where flailing soon opens a dialog.
void Monkey::brawl() {
    if (!dice_.oneIn(4) || tapsThrough()) return;
    const int choice = dice_.below(8);
    // The throws 0 to 3 are taken as the four controls.
    if (choice < 4) return hand_.hold(static_cast<Control>(choice));
    if (choice < 6) return hand_.lift();
    if (choice < 7) return hand_.tap(Game::centreOf(*game_.role()));  // a door, if he is at one
    for (const GunRules& gun : kGunRules) {
        if (const Sprite* button = game_.find(gun.statusFrame))
            return hand_.tap(Game::centreOf(*button));
    }
}

// Fights towards the exit, tries some doors on the way, and runs wild at the finish.
void Monkey::advance() {
    if (game_.scene() && game_.scene()->isGameCompleted()) return flail();
    if (!dice_.oneIn(12) || tapsThrough()) return;
    // Holding a control calls him out of a house, so he is mostly left in there for a while.
    if (game_.role()->isIndoors() && !dice_.oneIn(8)) return;
    hand_.hold(Control::Right);
    if (dice_.oneIn(6)) hand_.hold(Control::Gun);
    if (dice_.oneIn(4)) hand_.tap(Game::centreOf(*game_.role()));
}

// --- The phone.

void Monkey::interrupt() {
    const int choice = dice_.below(4);
    if (choice < 2) return game_.pressBack();
    if (choice < 3) return payCallBack(dice_.below(2));  // unasked, as likely as not

    game_.instance().enterBackground();
    // Up to 19 frames go by in the background, with touches, before the game returns or is
    // restarted from there.
    for (int left = dice_.below(20); left > 0; --left) {
        flail();
        step();
    }
    if (dice_.oneIn(40)) return restart(false);
    game_.instance().enterForeground();
}

void Monkey::restart(bool fromTheStart) {
    game_.shutDown();
    // The clock moves between the shutdown and the launch, so that the new launch may find itself
    // on the same day, the next one or eight days later.
    game_.clock.sleep(std::chrono::days(dice_.pick(std::array{0, 0, 1, 1, 8})));
    fromTheStart ? start_(game_) : game_.launch();
    SDKPlatform(std::to_string(platform_));
}

// An answer that is still owed at a restart goes to the next launch.
void Monkey::answerPayments() {
    // The calls are taken out as they are read, so that a payment is not answered again on the
    // next frame.
    for (const std::string& call : std::exchange(game_.activity.calls, {})) {
        if (!call.starts_with("pay(")) continue;
        do {
            // A delay below 1 is 0, which answers on this very frame. One time in four the loop
            // goes round again and the same payment gets another answer.
            answerFrames_.insert(frame_ + dice_.below(dice_.pick(std::array{1, 10, 60, 400})));
        } while (dice_.oneIn(4));
    }
    // Several answers can fall on one frame; erase() returns how many did. As this runs before
    // frame_ goes up, no frame is skipped.
    for (auto due = answerFrames_.erase(frame_); due > 0; --due) payCallBack(dice_.below(2));
}

// --- Checking.

void Monkey::step() {
    answerPayments();
    game_.step();
    game_.speaker.effects.clear();
    // Written after the game's frame, so a crash inside game_.step() names the last frame that was
    // finished: one during frame 101 says 100.
    std::snprintf(whereabouts, sizeof whereabouts, "monkey seed %u, frame %ld\n", seed_, ++frame_);

    if (frame_ % kFramesPerDrawing == 0) director().draw();
    if (frame_ % kFramesPerLook == 0) {
        for (const std::string& sight : sightsOf(game_)) ++sights_[sight];
    }
    if (const auto rule = brokenRule(game_)) fail(*rule);
}

void Monkey::fail(const std::string& reason) {
    // Reports just the first failure, since later ones may be no more than its consequences.
    if (std::exchange(hasFailed_, true)) return;
    ADD_FAILURE() << whereabouts << reason << " in " << testing::PrintToString(sightsOf(game_));
}

bool Monkey::isUndisturbed() const {
    return !hasFailed_ && !director().isChangingScene() && openLayers().empty();
}

// Returns false without a failure if the scene changes or a layer opens, because the expectation
// no longer applies then. It fails only after 600 frames undisturbed. Frames that the condition
// itself steps through count towards these.
bool Monkey::await(const char* expectation, const std::function<bool()>& condition) {
    // Held, so that no later scene can have its address.
    const Handle<Scene> scene(director().runningScene());
    for (const long limit = frame_ + kPatience; frame_ < limit; step()) {
        if (director().runningScene() != scene.get() || !isUndisturbed()) return false;
        if (condition()) return true;
    }
    fail(std::string("waited in vain for ") + expectation);
    return false;
}

void Monkey::probeMenu() {
    if (!game_.topmost<EntryScene>()) return;
    await("the menu's buttons", [this] {
        return std::ranges::all_of(game_.all<MenuItem>(), [](const MenuItem* item) {
            return item->isEnabled() && item->isShown() && item->scale() == Vec2{1, 1} &&
                   static_cast<const Menu*>(item->parent())->isEnabled() &&
                   Rect::of(windowSize()).contains(Game::centreOf(*item));
        });
    });
}

// Each of ten frames must move him by the given distance. The first that does not ends the try,
// and await() may begin another. The handle keeps the role alive if a step replaces the scene.
bool Monkey::movesSteadily(float pixelsPerFrame) {
    const Handle<Role> role(game_.role());
    for (int i = 0; i < kSteadyFrames; ++i) {
        const float before = role->x();
        step();
        if (std::abs(role->x() - before - pixelsPerFrame) > 0.01f) return false;
    }
    return true;
}

void Monkey::probeControls() {
    const Handle<Role> role(game_.role());
    const auto isAtRest = [&] {
        return game_.scene()->isCanHandleRoleControl() && !role->getRoleIsShootGuns() &&
               !role->getRoleIsRunning() && movesSteadily(0);
    };
    const auto walks = [&] {
        // Away from the map's edges. The touch also calls him out of a house.
        const bool goesRight = role->x() < role->parent()->width() / 2;
        hand_.liftAll();
        hand_.hold(goesRight ? Control::Right : Control::Left);
        return movesSteadily(goesRight ? kWalkSpeed : -kWalkSpeed) && role->isShown();
    };
    if (!await("the hunter to come to rest", isAtRest)) return;
    const bool hasWalked = await("the hunter to walk", walks);
    // Done whether he walked or not, so that a probe cut short leaves no control held.
    hand_.liftAll();
    if (hasWalked && await("the hunter to stop", isAtRest)) ++sights_[kProbed];
}
