// What the game needs of its maps, skeletons and level table, and what it does without them.
#include <gmock/gmock.h>

#include "actors/DoorHelper.h"
#include "actors/NormalModeDinoCreator.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "level/Play.h"

using namespace engine;
using namespace testing;
using namespace play;

namespace {

// Builds the doors of a map through DoorHelper and checks where they can be clicked. The click
// boxes are a second step after the doors are made, and must be set before they are read. Ground
// is the height he walks at, and end is the x that the doors have to stay clear of.
void expectDoorsWithinReach(TileMap* map, float ground, float end) {
    std::vector<Door*> doors;
    DoorHelper helper({.pTiledMap = map});
    ASSERT_TRUE(helper.createDoors(doors, false));
    helper.setDoorsClickRectBox(doors);
    EXPECT_THAT(doors, Not(IsEmpty()));
    for (const Door* door : doors) {
        SCOPED_TRACE(door->getDoorName());
        const Rect doorway = door->getDoorClickBox();
        EXPECT_TRUE(door->bounds().contains(doorway.centre()));
        // The lower edge of the doorway lies at his feet or at most 40 above them.
        EXPECT_THAT(doorway.bottom() - ground, AllOf(Ge(0), Le(40)));
        // Beyond the doorway at least 60 must remain before the end: with an exit at 1800, its
        // right edge has to lie below 1740.
        EXPECT_LT(doorway.right() + 60, end);
    }
}

TEST(LevelData, EveryMapLeadsFromItsStartPastItsDoorsToItsExit) {
    Game game;
    const GamePattenUtils rules(1, true, false);
    // The background sets the upper limit for the width of the maps, since a wider map would run
    // on past its end.
    const float backgroundWidth = rules.getBackGroundTiledMap()->width();
    for (const std::string name : {"1_1", "1_2", "1_3", "1_4", "speicalLevelMap", "shop"}) {
        SCOPED_TRACE(name);
        const Handle<TileMap> map = TileMap::create("map/" + name + ".tmx");
        // His start has to suit the narrowest screen too: half of 853 is 426 in whole numbers, so
        // x may be 366 at most.
        const Vec2 start = rules.getRoleStartPos(map.get());
        EXPECT_THAT(start.y, AllOf(Ge(80), Le(110)));
        // The camera starts to follow only after the walk-in, and must not jump then.
        EXPECT_THAT(start.x, AllOf(Ge(60), Le(853 / 2 - 60)));
        EXPECT_THAT(map->width(), AllOf(Ge(960), Le(backgroundWidth)));

        float end = map->width();
        // The special level ends by kills and not at an exit, so its doors are measured against
        // the end of the map instead.
        if (name != "speicalLevelMap") {
            const auto exit = GameHelper::getInstance()->getTiledMapUtils()->requireObjectRect(
                map.get(), "complete", "complete");
            ASSERT_TRUE(exit);
            // A point 95 above the ground he walks on, in the middle of the exit, has to fall
            // inside it, so the exit may not hang too high or lie too low.
            EXPECT_TRUE(exit->contains({exit->midX(), start.y + 95}));
            EXPECT_THAT(exit->left(), AllOf(Gt(map->width() - 480), Lt(map->width())));
            end = exit->left();
        }
        if (name != "shop") expectDoorsWithinReach(map.get(), start.y, end);
    }
}

TEST(LevelData, TheSkeletonsHoldEveryAnimationThatIsPlayed) {
    Game game;
    // A skeleton that fails to load gives an empty list, which then fails the comparison with the
    // names that are played.
    const auto animationsOf = [](const std::string& file) {
        std::vector<std::string> names;
        if (const auto data = skeletons().load(file + ".json", file + ".atlas")) {
            for (const Animation& animation : data->animations) {
                // An animation without length has nothing to play, so it counts as missing.
                if (animation.duration > 0) names.push_back(animation.name);
            }
        }
        return names;
    };

    const RoleAnimationTools tools;
    std::vector<std::string> played{tools.getDeadAnimName()};
    // Runs through both values of the flag, so the names for either state of the hunter are
    // gathered for each gun.
    for (const bool either : {false, true}) {
        played.push_back(tools.getColdSteedAniName(either));
        for (const WEAPON_TYPE gun : kAllGuns) {
            played.push_back(tools.getRoleAnimNameByWeaponTypeAndRunningState(gun, either));
            played.push_back(tools.getShootAnimName(gun, either));
        }
    }
    for (const WEAPON_TYPE gun : kAllGuns) {
        played.push_back(tools.getHurtAnimName(gun));
        played.push_back(tools.getHeldGunAnimName(gun));
    }
    EXPECT_THAT(animationsOf("anim/role/Role"), IsSupersetOf(played));

    for (const std::string colour : {"blue", "brown", "green"}) {
        EXPECT_THAT(animationsOf("anim/dinos/dino" + colour),
                    IsSupersetOf({"walk", "attack", "hit", "die"}));
    }
}

TEST(LevelData, EveryLevelsWavesBringDinosaursAndNeverFewerThanBefore) {
    Game game;
    NormalModeDinoCreator creator;
    // Starting at 2 means that even the first level needs waves of two. After that each level sets
    // the mark for the next: 5 followed by 4 fails, 5 followed by 5 passes.
    int least = 2;
    for (int level = 1; level <= 51; ++level) {
        creator.load(level);
        EXPECT_GE(creator.getOneWaveDinoNumsByLevel(), least) << "level " << level;
        least = creator.getOneWaveDinoNumsByLevel();
    }
}

TEST(LevelData, AMapThatLacksSomethingIsLoggedAndPlayedAnyway) {
    // The first map has no object groups at all, the second has the groups but not the objects
    // wanted from them. The messages differ accordingly, naming a group or an object.
    const struct {
        const char* groups;
        std::vector<const char*> missing;
    } cases[] = {
        {"", {"\"role\"", "\"complete\"", "\"house\""}},
        {R"(<objectgroup name="role"/><objectgroup name="complete"/>
            <objectgroup name="house"><object name="hut"/></objectgroup>)",
         {"object \"role\"", "object \"complete\"", "\"doors\""}},
    };
    for (const auto& [groups, missing] : cases) {
        const std::string map = format(R"(<map orientation="orthogonal" width="30" height="10"
            tilewidth="64" tileheight="64">%s</map>)",
                                       groups);
        // The maps have to be replaced before the launch, so that the game only ever sees the poor
        // ones.
        Game game(Game::NotLaunched{});
        for (const char* name : {"1_1", "1_2", "1_3", "1_4", "shop"}) {
            game.replaceAsset(format("map/%s.tmx", name), map);
        }
        game.launch(Save());
        game.enterLevel();
        game.tap(Vec2{480, 300});
        game.hold(ControlLayer::Control::Right);
        // Ten frames at his usual 5 a frame, so he walks at full speed in spite of the missing
        // objects.
        EXPECT_EQ(distanceWalkedIn(game, 10), 50);
        EXPECT_TRUE(game.waitUntil([&] { return !game.dinos().empty(); }));
        // Each gap is to be reported once and not on every frame. This is counted before the shop
        // is entered, as its map lacks the same things.
        for (const char* what : missing) EXPECT_EQ(game.log.takeErrors(what), 1) << what;

        game.enterShop();
        game.wait(0.5f);
        // The message says that the event object layer must not be empty in the shop scene.
        EXPECT_EQ(game.log.takeErrors("事件对象层在商店场景中不能为空"), 1);
        EXPECT_GT(game.log.takeErrors("map/shop.tmx"), 0);
        EXPECT_EQ(game.log.takeErrors("create_shop_products"), 1);
    }
}

}  // namespace
