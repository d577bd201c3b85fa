// The houses' doors, and their gifts.
#include "actors/Door.h"

#include <gmock/gmock.h>

#include <set>

#include "actors/Arena.h"
#include "actors/GiftEffectNode.h"
#include "actors/GiftHandler.h"
#include "core/LocalVaribles.h"
#include "engine/text/GlyphLabel.h"

using namespace engine;
using namespace testing;

namespace {

// Centred on the house's 215, with its lower edge at 130. That is the spot where he stands once
// inside.
constexpr Rect kDoorway{160, 130, 110, 160};

// The map keeps the door and the pointer is borrowed. The arena receives the gifts, which is why
// they appear among its reports.
Door* addHouse(Arena& arena, int type) {
    Door* door =
        arena.map->add(Door::createDoor({format("house%d", type), 215, 300, arena.hunter}));
    door->setDoorClickBox(kDoorway);
    door->setGiftDelegate(&arena);
    return door;
}

// Returns when the door has shut, as seconds from the tap.
float walkThrough(Arena& arena, Door* door) {
    door->click_door_event();
    // Counts frames of a sixtieth of a second, so 25 of them give about 0.42. The limit of 100
    // turns a door that never shuts into a failed time check instead of an endless loop.
    int steps = 0;
    for (; arena.hunter->getIsShowingEnterOrLeavingDoorAinm() && steps < 100; ++steps) arena.step();
    return static_cast<float>(steps) / 60;
}

TEST(Doors, EachKindLetsHimInAndOutAndGivesOneGiftForALongEnoughStay) {
    Arena arena;
    const Role& hunter = *arena.hunter;
    for (const auto& [type, seconds] : {std::pair{1, 0.42f}, {2, 0.42f}, {3, 0.32f}}) {
        SCOPED_TRACE(type);
        Door* door = addHouse(arena, type);
        // Taken with the house already in place. The same number at the end shows that the visits
        // and the gift left nothing behind on the map.
        const std::size_t nodes = arena.map->children().size();

        EXPECT_NEAR(walkThrough(arena, door), seconds, 0.02);
        EXPECT_TRUE(hunter.getIsEnterHouse() && !hunter.isVisible());
        // He is hidden but also moved into the doorway. Leaving has to bring back his shadow and
        // his height on the road.
        EXPECT_EQ(hunter.position(), (Vec2{215, 130}));
        // One second is too short for a gift. The two seconds outside that follow must not be
        // added to it.
        arena.wait(1);
        walkThrough(arena, door);
        EXPECT_TRUE(!hunter.getIsEnterHouse() && hunter.isVisible() && arena.shows("shadow.png"));
        EXPECT_EQ(hunter.y(), Arena::kGround);
        arena.wait(2);

        // The short visit has left the gift where it was.
        walkThrough(arena, door);
        // The gift falls due between 1.9 and 2.1 seconds after this entry. The second of the
        // earlier visit does not count, or it would have come already. The door changes from its
        // open to its closed picture at the same moment.
        arena.wait(1.9f);
        EXPECT_THAT(arena.takeReports(), IsEmpty());
        EXPECT_EQ(door->pictureName(), format("map/door/door_open%d.png", type));
        arena.wait(0.2f);
        EXPECT_THAT(arena.takeReports(), ElementsAre("gift"));
        EXPECT_EQ(door->pictureName(), format("map/door/door_closed%d.png", type));
        walkThrough(arena, door);

        // Now it is dark, and a second tap on the moving door does not turn him round.
        door->click_door_event();
        EXPECT_TRUE(arena.shows(format("door%d_black.png", type)));
        // The helper taps once more while the door is still moving. That tap is ignored too, so he
        // ends up inside.
        walkThrough(arena, door);
        // Longer than the stay that earned the first gift, so the silence shows that the house has
        // no more to give.
        arena.wait(3);
        EXPECT_TRUE(hunter.getIsEnterHouse());
        EXPECT_THAT(arena.takeReports(), IsEmpty());
        walkThrough(arena, door);
        EXPECT_THAT(arena.map->children(), SizeIs(nodes));
    }
    // Three visits to each of three houses. Ways out are not counted.
    EXPECT_EQ(LocalVaribles::getInstance()->getInt("task_in_house_num"), 9);
}

TEST(Gifts, AreGoldOrBulletsForACarriedGunAndGrowUpToLevelFifty) {
    using Ranges = std::map<GIFT_TYPE, std::pair<int, int>>;
    // Gold goes from 12 to 15 at level 5 up to 32 to 35 at level 50, and level 51 is back at 12 to
    // 15. With two guns carried, bullets for either may come.
    const struct {
        int level;
        std::vector<WEAPON_TYPE> guns;
        Ranges gifts;
    } cases[] = {
        {5, {WEAPON_SHOUQIANG}, {{GIFT_SHOUQIANG_BULLET, {10, 15}}, {GIFT_GOLD, {12, 15}}}},
        {6, {WEAPON_JIGUANQIANG}, {{GIFT_JIGUANQIANG_BULLET, {12, 17}}, {GIFT_GOLD, {17, 20}}}},
        {50,
         {WEAPON_PENZI, WEAPON_CHONGFENGQIANG},
         {{GIFT_PENZI_BULLET, {24, 28}},
          {GIFT_CHONGFENGQIANG_BULLET, {29, 34}},
          {GIFT_GOLD, {32, 35}}}},
        {51, {WEAPON_PENZI}, {{GIFT_PENZI_BULLET, {8, 12}}, {GIFT_GOLD, {12, 15}}}},
    };
    // Shared by all cases, because the gold counted for the tasks is compared with the sum over
    // all of them.
    Game game;
    int gold = 0;
    for (const auto& [level, guns, gifts] : cases) {
        SCOPED_TRACE(level);
        std::set<GIFT_TYPE> drawn;
        for (int second = 0; second < 40; ++second) {
            game.clock.sleep(std::chrono::seconds(1));
            GIFT_TYPE type{};
            int amount = 0;
            GiftHandler(level).getGiftTypeAndNum(guns, type, amount);
            // Stops the test on a kind that is not in the table, since the lookups below would
            // throw.
            ASSERT_TRUE(gifts.contains(type));
            EXPECT_THAT(amount, AllOf(Ge(gifts.at(type).first), Le(gifts.at(type).second)));
            drawn.insert(type);
            if (type == GIFT_GOLD) gold += amount;
        }
        // Forty draws have to bring up each kind at least once, so a gift that can no longer be
        // drawn fails here.
        EXPECT_EQ(drawn.size(), gifts.size());
    }
    EXPECT_EQ(LocalVaribles::getInstance()->getInt("task_total_gold_num"), gold);
}

TEST(Gifts, ShowTheirIconAndWholeDigitsInARow) {
    Arena arena;
    for (const auto& [type, picture] : {std::pair{GIFT_PENZI_BULLET, "icon_penzi_shell.png"},
                                        {GIFT_GOLD, "buy_gold_icon_gold1.png"}}) {
        const Node* row = arena.map->add(GiftEffectNode::createNode(type, 29));
        const GlyphLabel* number = row->childOfType<GlyphLabel>();
        EXPECT_EQ(number->text(), "29");
        // Cut in the strip's own cells, and then enlarged.
        EXPECT_EQ(number->size(), (Size{40, 27}));
        // Two digits of 20 by 27 give 40 by 27, and the enlargement of about 1.4 makes the width
        // 56. A wrong cell width would cut into a digit or show part of its neighbour.
        EXPECT_NEAR(number->bounds().width, 56, 0.5);
        EXPECT_NEAR(number->bounds().height, 37.6, 0.5);

        const Sprite *icon = arena.find(picture), *times = arena.find("X.png");
        // From left to right the row reads icon, times sign, number.
        ASSERT_TRUE(icon && times);
        EXPECT_LT(icon->x(), times->bounds().left());
        EXPECT_GT(number->bounds().left(), times->bounds().right());
    }
}

}  // namespace
