// A dinosaur's entry, chase, bite, wounds and death.
#include <gmock/gmock.h>

#include "actors/Arena.h"
#include "core/Sounds.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Dinosaurs, ComeInFromAnEdgeOfTheScreenAtTheirOwnSpeed) {
    // With the map at -1000 the screen shows 1000 to 1960. From the right a dinosaur starts at
    // 1960 + 125, from the left at 1000 - 250. The sign of the step is the way it walks: ten
    // frames take the second one from 750 to 790.
    const struct {
        DINO_TYPE kind;
        bool isFromRight;
        float start, step;
    } entries[] = {
        {DINO_BAOLONG, true, 2085, -3},
        {DINO_SULONG, false, 750, 4},
        {DINO_BAWANGLONG, true, 2085, -2},
    };
    Arena arena;
    arena.map->setX(-1000);
    arena.hunter->setX(1500);
    for (const auto& [kind, isFromRight, start, step] : entries) {
        Dino* dino = arena.addDino({.dinoType = kind, .dinoShowInScreenType = isFromRight});
        EXPECT_EQ(dino->x(), start);
        // The last effect played belongs to the dinosaur just added. The third kind alone has this
        // entry sound.
        EXPECT_EQ(arena.speaker.effects.back() == dino_show_effect3, kind == DINO_BAWANGLONG);
        arena.step(10);
        EXPECT_EQ(dino->x(), start + 10 * step);
        // The pictures face left, so one that walks right is mirrored.
        EXPECT_EQ(dino->scale().x, isFromRight ? 1 : -1);
        // The skeleton's origin is at the feet. It is measured in world coordinates, so the check
        // holds whatever height the dinosaur's own node has.
        const float feet = dino->childOfType<Skeleton>()->toWorld().apply(Vec2{}).y;
        EXPECT_EQ(feet, Arena::kGround);
    }
}

TEST(Dinosaurs, CannotBeHitUntilTheirJumpHasLanded) {
    Arena arena;
    Dino* dino = arena.addDino({.bloodNum = 100, .dinoShowType = DINO_JUMPS_IN});
    const Vec2 start = dino->position();
    arena.wait(0.2f);
    // The second argument is true for a shot and false for a blow. In the air the shot is ignored
    // altogether, so the later one leaves 90 and not 80.
    dino->get_damaged(10, true);
    EXPECT_GT(dino->y(), start.y + 50);
    EXPECT_EQ(dino->getDinoBloodNum(), 100);

    arena.wait(0.3f);
    dino->get_damaged(10, true);
    EXPECT_FLOAT_EQ(dino->y(), start.y);
    EXPECT_LT(dino->x(), start.x - 140);
    EXPECT_EQ(dino->getDinoBloodNum(), 90);
}

TEST(Dinosaurs, TurnToTheHunterAndBiteForAsLongAsHeStaysInReach) {
    Arena arena;
    arena.hunter->setX(700);
    Dino* dino = arena.addDinoAt(400);
    // Each bite takes 30 blood and pushes him 30 to the right, so he goes from 700 to 760 in two
    // bites. The short wait afterwards lets the second push finish.
    for (const char* report : {"blood 70", "blood 40"}) {
        ASSERT_TRUE(arena.waitForReport());
        EXPECT_THAT(arena.takeReports(), ElementsAre(report));
    }
    arena.wait(0.15f);
    EXPECT_EQ(arena.hunter->x(), 760);

    // He steps away from a bite that has begun.
    arena.hunter->setInvincible(false);
    // The protection that follows a bite was lifted above, so he escapes this one by distance
    // alone. At 60 he is behind the dinosaur, which has to give up the bite, turn and walk.
    ASSERT_EQ(Arena::animationOf(dino), "attack");
    arena.hunter->setX(60);
    EXPECT_TRUE(arena.waitUntil([&] { return dino->getDinoFaceDirection() == FACE_LEFT; }));
    EXPECT_EQ(Arena::animationOf(dino), "walk");
    EXPECT_THAT(arena.takeReports(), IsEmpty());
}

TEST(Dinosaurs, WalkStraightPastAHunterWhoIsOutOfPlay) {
    Arena arena;
    for (const auto setFlag :
         {&Role::setIsDead, &Role::setIsEnterHouse, &Role::setIsRoleEnterCompleteZone,
          &Role::setIsShowingEnterOrLeavingDoorAinm}) {
        (arena.hunter->*setFlag)(true);
        Dino* dino = arena.addDinoAt(400);
        arena.step(200);
        // At 3 a frame, 200 frames lead from 400 to -200. A turn or a stop to bite would leave it
        // elsewhere.
        EXPECT_EQ(dino->x(), -200);
        dino->removeFromParent();
        (arena.hunter->*setFlag)(false);
    }
    EXPECT_THAT(arena.takeReports(), IsEmpty());
}

TEST(Dinosaurs, AShotBreaksOffABiteAndDrawsOnlyASpark) {
    Arena arena;
    Dino* dino = arena.addDinoAt(350);
    arena.wait(0.2f);
    ASSERT_EQ(Arena::animationOf(dino), "attack");
    // Cleared so that the empty list at the end covers both the shot and the bite it broke off:
    // neither may make a sound.
    arena.speaker.effects.clear();

    dino->get_damaged(10, true);
    EXPECT_EQ(Arena::animationOf(dino), "hit");
    EXPECT_TRUE(arena.shows("blood_gun.png"));
    EXPECT_FALSE(arena.shows("blood.png"));
    // The bite starts again from its beginning. A further 0.2 seconds is too short for it to land,
    // so a report here could come only from the broken one.
    EXPECT_TRUE(arena.waitUntil([&] { return Arena::animationOf(dino) == "attack"; }));
    arena.wait(0.2f);
    EXPECT_EQ(dino->x(), 350);
    EXPECT_FALSE(arena.shows("blood_gun.png"));
    EXPECT_THAT(arena.takeReports(), IsEmpty());
    EXPECT_THAT(arena.speaker.effects, IsEmpty());
}

TEST(Dinosaurs, ABlowKnocksThemBackAndItsBloodLandsOnTheRoadAndDries) {
    Arena arena;
    // Keeps bites on the hunter from disturbing the blows.
    arena.hunter->setInvincible(true);
    // Each second draws another spray.
    for (int blow = 0; blow < 6; ++blow) {
        Dino* dino = arena.addDinoAt(800);
        dino->get_damaged(10, false);
        EXPECT_THAT(arena.findAll("blood.png"), SizeIs(3));
        arena.wait(0.3f);
        EXPECT_NEAR(dino->x(), 860, 3);

        // The dinosaur goes while its blood is still in the air. The drops belong to the map, so
        // they have to land without it.
        dino->removeFromParent();
        arena.wait(0.7f);
        // The three stains lie 25 to 41 below the ground line, spread over the road.
        EXPECT_THAT(arena.findAll("blood_ground.png"),
                    AllOf(SizeIs(3), Each(Property(&Node::y, FloatNear(Arena::kGround - 33, 8)))));
        arena.wait(3);
        // With the dinosaur gone, a single child means that the stains have removed themselves
        // too.
        EXPECT_THAT(arena.map->children(), SizeIs(1));
    }
}

TEST(Dinosaurs, ACorpseNeitherBitesNorMovesAndFadesAwayBeforeItIsRemoved) {
    Arena arena;
    // Blood of 50 is exactly one pistol shot, fired once the bite has begun.
    Dino* dino = arena.addDinoAt(350, 50);
    arena.wait(0.2f);
    arena.hunter->shoot_gun_logic();
    arena.takeReports();
    // A living dinosaur would set off after him, so an unchanged position shows that the corpse
    // has stopped.
    arena.hunter->setX(2000);
    EXPECT_EQ(arena.speaker.effects.back(), dino_dead_effect);

    arena.wait(1.2f);
    ASSERT_THAT(arena.all<Dino>(), SizeIs(1));
    EXPECT_EQ(Arena::animationOf(dino), "die");
    EXPECT_EQ(dino->x(), 350);
    const Node* body = dino->childOfType<Skeleton>();
    std::vector<int> opacities;
    EXPECT_TRUE(arena.waitUntil(
        [&] {
            // This comes first because the body goes with its dinosaur and must not be read after
            // that.
            if (arena.all<Dino>().empty()) return true;
            opacities.push_back(body->opacity());
            return false;
        },
        2));
    EXPECT_GT(opacities.front(), 200);
    // Equal neighbours are allowed, as the opacity may hold still before the fade.
    EXPECT_TRUE(std::ranges::is_sorted(opacities, std::greater{}));
    EXPECT_LT(opacities.back(), 20);
    EXPECT_GT(std::ranges::count_if(opacities, [](int o) { return o > 20 && o < 235; }), 20)
        << "fades, not cut off";
    EXPECT_THAT(arena.takeReports(), IsEmpty());
}

}  // namespace
