/*
 * Shows small tile maps on a stage and checks sizes, objects, pixels and batches. The fixture
 * writes one image of four squares, and each test hands over a map text, which is saved, loaded
 * and put into an emptied scene. One sound map serves the plain tests, and the last test damages
 * it in one place at a time.
 */
#include "engine/tilemap/TileMap.h"

#include <gmock/gmock.h>

#include "Pixels.h"
#include "Replaced.h"

namespace engine {
namespace {

// Tiles count from 1 along the rows of the image: 1 red, 2 green, 3 blue, 4 clear, and 0 is an
// empty cell. The hidden layer is all green, so it would be noticed if drawn.
constexpr const char* kMap = R"(
<map orientation="orthogonal" width="3" height="2" tilewidth="10" tileheight="10">
 <tileset firstgid="1" tilewidth="10" tileheight="10"><image source="tiles.png"/></tileset>
 <layer><data encoding="csv">1,2,0,
3,1,1</data></layer>
 <layer visible="0"><data encoding="csv">2,2,2,2,2,2</data></layer>
 <layer><data encoding="csv">0,0,0,4,0,2</data></layer>
 <objectgroup name="doors">
  <object name="west" x="2" y="3" width="4" height="5">
   <properties><property name="type" value="7"/></properties>
  </object>
  <object name="east" x="25" y="20"/>
 </objectgroup>
</map>)";

struct TileMaps : testing::Test, Stage {
    TileMaps() { writeSquares(*this, "tiles.png", {{kRed, kGreen}, {kBlue, kClear}}); }

    TileMap* show(const std::string& text) {
        // The map shown before goes first, so that screenshots and batch counts concern the new
        // one alone.
        scene().removeChildren();
        assets.write("map.tmx", text);
        return scene().add(TileMap::create("map.tmx"));
    }
};

TEST_F(TileMaps, VisibleLayersAreDrawnInOrderWithTheFirstRowOnTop) {
    EXPECT_EQ(show(kMap)->size(), (Size{30, 20}));
    const Screenshot shot;
    EXPECT_EQ((std::array{shot.at(5, 15), shot.at(15, 15), shot.at(25, 15)}),
              (std::array{kRed, kGreen, colors::kBlack}));
    // The last layer puts a clear tile over the blue one, which stays visible, and a green tile
    // over the red one at the right.
    EXPECT_EQ((std::array{shot.at(5, 5), shot.at(15, 5), shot.at(25, 5)}),
              (std::array{kBlue, kRed, kGreen}));
}

TEST_F(TileMaps, ObjectsKeepTheirOrderAndPropertiesWithYUpward) {
    const TileMap* map = show(kMap);
    EXPECT_EQ(map->group("windows"), nullptr);
    const ObjectGroup& doors = *map->group("doors");
    EXPECT_EQ(doors.object("east"), &doors.objects.at(1));
    EXPECT_EQ(doors.object("north"), nullptr);
    // The file counts y downward from the top of a map 20 high: an object at 3 with a height of 5
    // has its lower edge at 20 - 3 - 5 = 12.
    for (const auto& [key, value] : {std::pair{"x", 2}, {"y", 12}, {"height", 5}, {"type", 7}}) {
        EXPECT_EQ(member(doors.objects[0], key).asInt(), value) << key;
    }
}

TEST_F(TileMaps, TilesFromATilesetFileCanBeMirrored) {
    // The image path is relative to the tileset's own folder, hence the step up out of "sets".
    assets.write("sets/one.tsx", R"(<tileset tilewidth="20" tileheight="20">
                                    <image source="../tiles.png"/></tileset>)");
    show(
        format(R"(<map orientation="orthogonal" width="2" height="1" tilewidth="20" tileheight="20">
                   <tileset firstgid="5" source="sets/one.tsx"/>
                   <layer><data encoding="csv">%u,%u</data></layer></map>)",
               5 | TileGrid::kMirroredAcross, 5 | TileGrid::kTransposed));
    // The whole image is one tile here, with red and green above blue and clear. Mirrored, its top
    // row reads green, red; transposed, the left column becomes the top row: red, blue.
    const Screenshot shot;
    EXPECT_EQ((std::array{shot.at(5, 15), shot.at(15, 15), shot.at(25, 15), shot.at(35, 15)}),
              (std::array{kGreen, kRed, kRed, kBlue}));
}

TEST_F(TileMaps, AScrolledAndStretchedMapHasNoSeamsAndDrawsOnlyWhatIsSeen) {
    std::string cells = "1";
    for (int i = 1; i < 200 * 10; ++i) cells += ",1";
    TileMap* map = show(R"(<map orientation="orthogonal" width="200" height="10" tilewidth="10"
        tileheight="10"><tileset firstgid="1" tilewidth="10" tileheight="10">
        <image source="tiles.png"/></tileset><layer><data encoding="csv">)" +
                        cells + "</data></layer></map>");
    director().view()->setDesignSize({130, 70});
    map->setPosition({-503.37f, -0.6f});
    const Screenshot shot;
    EXPECT_EQ(std::ranges::count(shot.pixels, kRed), std::ssize(shot.pixels));
    ASSERT_EQ(shot.batches.size(), 1u);
    // The view shows x 503.37 to 633.37, which touches columns 50 to 63, and y 0.6 to 70.6, rows 0
    // to 7: 14 by 8 tiles of 4 vertices.
    EXPECT_EQ(shot.batches[0].vertices.size(), 14u * 8 * 4);
    EXPECT_FALSE(shot.batches[0].blended);
}

TEST_F(TileMaps, ADamagedMapIsNamedOnceAndEmpty) {
    // Each entry gives a part, its replacement and the file that the error must name. The first
    // match is replaced, so the tile width is spelled out together with firstgid to hit the
    // tileset and not the map's own tile width.
    const std::array<const char*, 3> damages[] = {
        {"</map>", "", "map.tmx"},
        {"orthogonal", "isometric", "map.tmx"},
        {R"(width="3")", R"(width="2000000000")", "map.tmx"},
        {R"(firstgid="1")", R"(firstgid="2000000000")", "map.tmx"},
        {R"(firstgid="1" tilewidth="10")", R"(firstgid="1" tilewidth="0")", "map.tmx"},
        {R"(firstgid="1")", R"(firstgid="1" source="gone.tsx")", "gone.tsx"},
        {"tiles.png", "gone.png", "gone.png"},
        {"csv", "base64", "map.tmx"},
        {"3,1,1", "3,1", "map.tmx"},
        {"3,1,1", "3,x,1", "map.tmx"},
        {"3,1,1", "3,5,1", "map.tmx"},
    };
    for (const auto& [part, with, named] : damages) {
        SCOPED_TRACE(with);
        EXPECT_EQ(show(replaced(kMap, part, with))->size(), Size{});
        EXPECT_TRUE(Screenshot().batches.empty());
        EXPECT_EQ(log.takeErrors(named), 1);
    }
}

}  // namespace
}  // namespace engine
