// The hunter: his guns, his swing, and his life and death.
#include <gmock/gmock.h>

#include "actors/Arena.h"
#include "core/LocalVaribles.h"
#include "core/Sounds.h"
#include "core/StoredKeys.h"
#include "engine/storage/Settings.h"

using namespace engine;
using namespace testing;

namespace {

// The first shot leaves as soon as the trigger is pulled, so letting go at once still fires one
// and stops the repeat.
void fireOnce(Role* hunter) {
    hunter->shoot_gun_logic();
    hunter->stop_shoot_gun_logic();
}

// Keeps the order in which the dinosaurs were added, so results line up with a table's places.
std::vector<int> bloodOf(const std::vector<Dino*>& dinos) {
    std::vector<int> blood;
    for (const Dino* dino : dinos) blood.push_back(dino->getDinoBloodNum());
    return blood;
}

// The running total that tasks read. It is separate from the gold he owns.
int goldCountedForTasks() { return LocalVaribles::getInstance()->getInt("task_total_gold_num"); }

TEST(Guns, EachFiresAtItsOwnRateUntilTheTriggerIsLetGo) {
    // The first shot falls at the start of the second and is included in the count. Damage is for
    // a single shot.
    const struct {
        WEAPON_TYPE gun;
        std::string name, sound, shell;
        int shotsInASecond, damage;
    } guns[] = {
        {WEAPON_SHOUQIANG, "Shouqiang", shouqiang_effect, "other_shell.png", 1, 50},
        {WEAPON_PENZI, "Penzi", penzi_effect, "penzi_shell.png", 1, 180},
        {WEAPON_CHONGFENGQIANG, "Chongfengqiang", chongfengqiang_effect, "other_shell.png", 8, 150},
        {WEAPON_JIGUANQIANG, "Jiguanqiang", jiguanqiang_effect, "other_shell.png", 8, 220},
    };
    Save save;
    for (const WEAPON_TYPE gun : kAllGuns) save.gun(gun, 100);
    Arena arena(save);
    Dino* target = arena.addDinoAt(0);

    for (const auto& [gun, name, sound, shell, shots, damage] : guns) {
        SCOPED_TRACE(name);
        // The target is moved back and healed for each gun, so it neither reaches him nor dies:
        // the heaviest second costs 8 * 220 = 1760 of its 5000.
        target->setX(1000);
        target->setDinoBloodNum(5000);
        arena.speaker.effects.clear();
        arena.hunter->switch_guns(gun);

        arena.hunter->shoot_gun_logic();
        EXPECT_EQ(Arena::animationOf(arena.hunter), "standAttackWith" + name);
        EXPECT_TRUE(arena.shows("gun_effect.png"));
        arena.wait(1);
        // Shells from the whole second are still on view, so they can be counted. The wait of 1.6
        // seconds after the release gives them time to vanish and would reveal a late shot.
        EXPECT_THAT(arena.findAll(shell), SizeIs(shots));
        arena.hunter->stop_shoot_gun_logic();
        arena.wait(1.6f);

        // The vector holds the same text once per shot, such as eight times "gun 2 spent 1", so
        // each shot has to report its own bullet.
        EXPECT_EQ(arena.takeReports(), std::vector(shots, format("gun %d spent 1", gun)));
        EXPECT_EQ(arena.speaker.effects, std::vector(shots, sound));
        EXPECT_EQ(target->getDinoBloodNum(), 5000 - shots * damage);
        EXPECT_EQ(Arena::animationOf(arena.hunter), "standWith" + name);
        EXPECT_FALSE(arena.hunter->getRoleIsShootGuns() || arena.shows("gun_effect.png"));
        EXPECT_FALSE(arena.shows(shell));
    }
}

TEST(Guns, AShotHitsOnlyTheNearestDinosaurInFrontThatIsOnTheScreen) {
    // The screen shows 1000 to 1960, and a dinosaur's box reaches 125 to each side.
    const struct {
        FACE_DIRECTION face;
        std::vector<float> places;
        std::vector<int> blood;
    } cases[] = {
        {FACE_RIGHT, {1700, 1600, 1450}, {100, 50, 100}},
        {FACE_LEFT, {1200, 1300, 1550}, {100, 50, 100}},
        {FACE_RIGHT, {2084}, {50}},
        {FACE_RIGHT, {2086}, {100}},
        {FACE_LEFT, {876}, {50}},
        {FACE_LEFT, {874}, {100}},
    };
    Arena arena;
    arena.map->setX(-1000);
    arena.hunter->setX(1500);
    for (const auto& [face, places, blood] : cases) {
        SCOPED_TRACE(places.front());
        // Takes the dinosaurs of earlier cases out of the list, so they are neither targets nor
        // part of the blood compared.
        arena.living.clear();
        for (const float x : places) arena.addDinoAt(x, 100);
        arena.hunter->setRoleFaceDirection(face);
        fireOnce(arena.hunter);
        EXPECT_EQ(bloodOf(arena.living), blood);
        // A shot that hits nothing costs a bullet as well.
        EXPECT_THAT(arena.takeReports(), ElementsAre("gun 0 spent 1"));
    }
}

TEST(Guns, AnAutomaticGunKeepsFiringThroughAChangeOfGaitButNotIndoors) {
    Arena arena;
    arena.hunter->switch_guns(WEAPON_JIGUANQIANG);
    arena.hunter->shoot_gun_logic();
    arena.hunter->role_run_logic();
    EXPECT_EQ(Arena::animationOf(arena.hunter), "runAttackWithJiguanqiang");
    arena.wait(0.3f);
    // One shot at once and two repeats. Starting to run changes the animation but neither restarts
    // nor drops the repeat.
    EXPECT_THAT(arena.takeReports(), SizeIs(3));

    arena.hunter->setIsEnterHouse(true);
    // The trigger is still held. Outdoors this half second would bring several more shots.
    arena.wait(0.5f);
    EXPECT_THAT(arena.takeReports(), IsEmpty());
}

TEST(Guns, StoppingEndsTheRepeatWhicheverGunIsInHandByThen) {
    Arena arena;
    arena.hunter->switch_guns(WEAPON_JIGUANQIANG);
    arena.hunter->shoot_gun_logic();
    arena.hunter->switch_guns(WEAPON_SHOUQIANG);
    // The pistol is in hand when he lets go, yet the automatic gun's repeat has to end. Gun 3 in
    // the report is the automatic one, with its first shot.
    arena.hunter->stop_shoot_gun_logic();
    arena.wait(1);
    EXPECT_THAT(arena.takeReports(), ElementsAre("gun 3 spent 1"));
}

TEST(Kills, PayFirstAndAreCountedNextButOnlyAGunsGoldCountsForTheTasks) {
    Arena arena;
    arena.addDinoAt(600, 50);
    fireOnce(arena.hunter);
    // The order is part of the check: bullet, gold, the kill record, then the notice with the gun
    // that did it.
    EXPECT_THAT(arena.takeReports(),
                ElementsAre("gun 0 spent 1", "gold 12", "killDinoNumRecord()", "killed by 0"));
    EXPECT_THAT(arena.living, IsEmpty());
    EXPECT_EQ(goldCountedForTasks(), 12);

    arena.wait(1);
    arena.addDinoAt(480, 1);
    arena.hunter->shoot_cold_steel_logic();
    ASSERT_TRUE(arena.waitForReport());
    // A swing has no gun, so the kill is reported with -1. The end of the swing comes last, after
    // everything it has killed.
    EXPECT_THAT(arena.takeReports(),
                ElementsAre("gold 12", "killDinoNumRecord()", "killed by -1, melee", "swing done"));
    EXPECT_THAT(arena.living, IsEmpty());
    // Still the 12 from the shot: the swing's gold was paid but not added for the tasks.
    EXPECT_EQ(goldCountedForTasks(), 12);
}

TEST(Swing, HitsEverythingWithinReachInFrontWhenItHasPlayedThrough) {
    Arena arena(Save().set(StoredKey::kColdSteelLevel, 1));
    arena.hunter->setX(500);
    for (const FACE_DIRECTION face : {FACE_RIGHT, FACE_LEFT}) {
        const bool hasHook = face == FACE_RIGHT;
        // Owning the hook changes the animation of the swing. The damage is 40 with or without it.
        settings().setBool(StoredKey::kHookOwned, hasHook);
        arena.living.clear();
        // Distances in the direction he faces, so the left pass mirrors the right one. The first
        // is behind him, and 300 is the last that is reached. Pausing them keeps these distances
        // exact while the swing plays.
        for (const float ahead : {-50, 100, 300, 301}) {
            arena.addDinoAt(500 + ahead * sign_of(face), 100)->setPaused(true);
        }
        arena.hunter->setRoleFaceDirection(face);

        arena.hunter->shoot_cold_steel_logic();
        arena.step(3);
        EXPECT_EQ(Arena::animationOf(arena.hunter),
                  hasHook ? "attackWithGouzi" : "attackWithMubang");
        // Early in the swing nobody is hurt yet. The hits come together with the report at its
        // end.
        EXPECT_THAT(bloodOf(arena.living), Each(100));

        ASSERT_TRUE(arena.waitForReport());
        EXPECT_THAT(arena.takeReports(), ElementsAre("swing done"));
        EXPECT_THAT(bloodOf(arena.living), ElementsAre(100, 60, 60, 100));
    }
}

TEST(Swing, PlaysOnWhenAnotherGunIsTakenInHand) {
    Arena arena;
    arena.hunter->shoot_cold_steel_logic();
    arena.step(3);
    arena.hunter->switch_guns(WEAPON_PENZI);
    ASSERT_TRUE(arena.waitForReport());
    EXPECT_THAT(arena.takeReports(), ElementsAre("swing done"));
    // The new gun shows in his stance after the swing, which was not cut short by the change.
    EXPECT_EQ(Arena::animationOf(arena.hunter), "standWithPenzi");
}

TEST(Hunter, ABitePushesHimWithinTheMapAndSparesHimForASecond) {
    // A bite pushes by 30 and the map holds him between 60 and 3140: from 70 he would reach 40 and
    // stops at 60, from 3130 he would reach 3160 and stops at 3140. Blood carries over from row to
    // row, falling by 20 from 90.
    const struct {
        float from;
        FACE_DIRECTION push;
        float to;
        const char* report;
    } bites[] = {
        {200, FACE_RIGHT, 230, "blood 70"},
        {70, FACE_LEFT, 60, "blood 50"},
        {3130, FACE_RIGHT, 3140, "blood 30"},
    };
    Arena arena(Save().blood(90));
    for (const auto& [from, push, to, report] : bites) {
        arena.hunter->setX(from);
        arena.hunter->getDamaged(20, push);
        EXPECT_EQ(Arena::animationOf(arena.hunter, 1), "damagedWithShouqiang");
        arena.wait(0.9f);
        // Still within his second of protection, so this bite must leave no report. The wait after
        // it ends the protection, and the next row can hurt him again.
        arena.hunter->getDamaged(20, push);
        arena.wait(0.2f);
        EXPECT_EQ(arena.hunter->x(), to);
        EXPECT_THAT(arena.takeReports(), ElementsAre(report));
    }

    // From 30 to 90, then to 100 rather than 150, as healing stops at full blood.
    arena.hunter->add_blood_num(60);
    arena.hunter->add_blood_num(60);
    EXPECT_THAT(arena.takeReports(), ElementsAre("blood 90", "blood 100"));
}

TEST(Hunter, HisDeathPlaysOutWhateverHeIsToldAndIsReportedOnce) {
    Arena arena(Save().blood(20));
    Role& hunter = *arena.hunter;
    hunter.switch_guns(WEAPON_CHONGFENGQIANG);
    hunter.shoot_gun_logic();
    // He dies with the trigger held, and that has to end the repeat: the reports below contain one
    // shot.
    hunter.getDamaged(30, FACE_LEFT);
    arena.wait(0.3f);

    // Each of these calls would change the animation, the gun or the reports of a living hunter.
    hunter.getDamaged(30, FACE_LEFT);
    hunter.stop_shoot_gun_logic();
    hunter.role_stop_run_logic();
    hunter.switch_guns(WEAPON_PENZI);
    hunter.shoot_cold_steel_logic();
    arena.wait(4);
    EXPECT_EQ(Arena::animationOf(&hunter), "roleDead");
    EXPECT_EQ(Arena::animationOf(&hunter, 2), "holdWithChongfengqiang") << "the gun he fell with";
    // The blood is reported below zero, not held at it.
    EXPECT_THAT(arena.takeReports(), ElementsAre("gun 2 spent 1", "blood -10", "dead"));
}

TEST(Hunter, RevivalFreesHimFromWhatHeDiedDoingAndProtectsHim) {
    const struct {
        // A pointer to the action he dies in, so both revivals run through the same steps: a free
        // one after a swing, a bought one after shooting.
        void (Role::*diesWhile)();
        bool isBought;
        float safeSeconds;
    } revivals[] = {{&Role::shoot_cold_steel_logic, false, 3}, {&Role::shoot_gun_logic, true, 10}};
    Arena arena;
    Role& hunter = *arena.hunter;
    for (const auto& [diesWhile, isBought, safeSeconds] : revivals) {
        hunter.role_run_logic();
        (hunter.*diesWhile)();
        // Takes all his blood at once. The second round relies on the protection of the first
        // having run out by its end.
        hunter.getDamaged(100, FACE_LEFT);
        arena.wait(2);
        // The reports before it depend on what he was doing, so the last one alone is compared.
        EXPECT_EQ(arena.takeReports().back(), "dead");

        hunter.role_reborn(isBought);
        // The end of a swing is reported in both cases, even when he died shooting.
        EXPECT_THAT(arena.takeReports(), ElementsAre("blood 100", "swing done"));
        EXPECT_EQ(Arena::animationOf(&hunter), "standWithShouqiang");
        EXPECT_FALSE(hunter.getIsDead() || hunter.getRoleIsShootGuns());
        // Looks 0.1 seconds before and after the end of the protection, so both its presence and
        // its length are checked.
        arena.wait(safeSeconds - 0.1f);
        EXPECT_TRUE(hunter.getInvincible());
        arena.wait(0.2f);
        EXPECT_FALSE(hunter.getInvincible());
    }
}

}  // namespace
