// What must stay clear of what, on the four shapes of screen the game is laid out for.
#include <gmock/gmock.h>

#include <SDL_image.h>

#include <algorithm>

#include "actors/Door.h"
#include "actors/GiftEffectNode.h"
#include "actors/Role.h"
#include "core/DigitStrips.h"
#include "core/GameHelper.h"
#include "core/Lettering.h"
#include "core/StoredKeys.h"
#include "core/TiledMapUtils.h"
#include "engine/text/GlyphLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tilemap/TileMap.h"
#include "level/GameScene.h"
#include "level/GameStatusUILayer.h"
#include "shop/ShopProductSprite.h"
#include "shop/Shopping.h"
#include "support/FrontEnd.h"
#include "support/Game.h"

namespace {

using namespace engine;
using SHOP_PRODUCT_NS::ShopProductSprite;

// Widths and heights in the units of the layout, y growing upwards. 853 is the narrowest width and
// 432 the shortest height, so the loops over this list meet both extremes, while tests about
// vertical clearance alone go straight to 960 by 432.
constexpr Size kScreens[] = {{960, 540}, {960, 640}, {853, 640}, {960, 432}};

// Maps the node's own box, from its origin to its size, through the whole chain of its parents, so
// that a scaled parent or a map moved by the camera counts. Boxes from different parents can be
// compared only in this form.
Rect onScreen(const Node& node) { return node.toWorld().apply(Rect::of(node.size())); }

// Matches the whole text, not a part of it, and returns the first label that fits. A miss is
// recorded with ADD_FAILURE, since gtest's ASSERT macros cannot be used in a function that returns
// a value. The test therefore runs on, and the caller has to check for null.
const GlyphLabel* labelShowing(const Game& game, const std::string& text) {
    for (const GlyphLabel* label : game.all<GlyphLabel>()) {
        if (label->text() == text) return label;
    }
    ADD_FAILURE() << "nothing shows " << text;
    return nullptr;
}

// Both limits give way by half a pixel, so rounding in the layout does not fail a label that
// touches its neighbour. If the label is missing, labelShowing has already recorded the failure
// and the edges are skipped.
void expectBetween(const Game& game, const std::string& text, float left, float right) {
    if (const GlyphLabel* label = labelShowing(game, text)) {
        EXPECT_GE(onScreen(*label).left(), left - 0.5f) << text;
        EXPECT_LE(onScreen(*label).right(), right + 0.5f) << text;
    }
}

// The picture must be in the scene, for the pointer that find returns is dereferenced at once.
float leftOf(const Game& game, const char* picture) { return onScreen(*game.find(picture)).left(); }
float rightOf(const Game& game, const char* picture) {
    return onScreen(*game.find(picture)).right();
}

TEST(Layout, TheLargestNumbersTheGameStoresFitBetweenTheirNeighbours) {
    // What counts here is the width of the digits: ten of them for the gold, seven for the lives
    // and the bullets. Both values fit in a 32-bit int, whose limit is 2,147,483,647.
    constexpr int kMostGold = 1'000'000'000, kMost = 1'000'000;
    for (const Size screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const Save save = Save().gold(kMostGold).lives(kMost).gun(WEAPON_SHOUQIANG, kMost);
        {
            // This game lives in a block of its own, so it is gone before the level's game is made
            // from the same save.
            Game menu(save, screen);
            menu.wait(2);
            // The right limit is not the edge of the plate but kPursePlusWidth short of it, so
            // that strip at the plate's end stays free of digits.
            expectBetween(menu, "1000000000", rightOf(menu, "money.png"),
                          rightOf(menu, "entry_gold_bg.png") - kPursePlusWidth);
        }
        Game level(save, screen);
        level.enterLevel();
        expectBetween(level, "1000000000", rightOf(level, "money.png"),
                      rightOf(level, "entry_gold_bg.png") - kPursePlusWidth);
        expectBetween(level, "1000000", rightOf(level, "cheng.png"),
                      leftOf(level, "add_bullet.png"));
        // The lives are shown with a colon before them, and the label is found by its whole text,
        // so the colon belongs in the search.
        expectBetween(level, ":1000000", rightOf(level, "user_head.png"),
                      leftOf(level, "game_pause.png"));
    }
}

TEST(Layout, TheMenusDialogsStayClearOfItsCornerButtons) {
    for (const Size screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        // The daily reward, and once it is taken the weekly pack.
        Game game(Save().set(StoredKey::kDailyRewardTaken, 0), screen);
        // One game serves both passes. The first meets the daily reward and takes it, and the
        // second must then find a dialog on the same background picture without the daily title.
        for (const bool isDaily : {true, false}) {
            game.wait(2);
            // This checks both ways: the title must show in the first pass and must be gone in the
            // second. Without it the second pass could measure the daily dialog again.
            ASSERT_EQ(game.shows("everyday_title.png"), isDaily);
            const Rect panel = onScreen(*game.find("img/dialog/dialog_bg.png"));
            for (const char* button : {"help_button.png", "entry_task_img.png"}) {
                EXPECT_FALSE(panel.intersects(onScreen(*game.find(button)))) << button;
            }
            // Only the first pass taps. The wait at the top of the second gives the next dialog
            // time to stand in its place.
            if (isDaily) game.tap("buy_button.png");
        }
    }
}

TEST(Layout, TheShopsSmallGiftStaysInItsCornerAboveTheWaresAsTheCameraMoves) {
    // Two heights, because the gift's place depends on the height: 0.45 of 432 is 194.4, and 0.45
    // of 640 is 288.
    for (const Size screen : {Size{960, 432}, Size{960, 640}}) {
        Game game(Save(), screen);
        game.enterShop();
        const Node& gift = *game.find("xiaolibao_img.png");
        const Vec2 corner{gift.width() / 2 + 10, 0.45f * screen.height};
        // The list is read as the order of drawing: a node found further on lies over those before
        // it. The wares must all come before the gift.
        const std::vector<Node*> drawn = game.all<Node>();
        const auto drawnAt = [&](const Node* node) { return std::ranges::find(drawn, node); };
        for (const Node* ware : game.all<ShopProductSprite>()) {
            EXPECT_LT(drawnAt(ware), drawnAt(&gift));
        }

        const float mapStart = game.all<TileMap>().front()->x();
        game.hold(Game::Control::Right);
        EXPECT_TRUE(game.waitUntil([&] { return game.role()->x() > 1500; }));
        // Proves that the camera did move, by more than 500. Otherwise a gift that scrolls along
        // with the map would pass the next check as well.
        EXPECT_LT(game.all<TileMap>().front()->x(), mapStart - 500);
        EXPECT_EQ(Game::centreOf(gift), corner);
    }
}

// On the shortest screen the wares and their plates pass between the task button and the fire
// button.
TEST(Layout, TheShopsWaresAndPlatesPassClearOfTheButtonsAbove) {
    Game game(Save(), {960, 432});
    game.enterShop();
    const TileMap* map = game.all<TileMap>().front();
    const TiledMapUtils* maps = GameHelper::getInstance()->getTiledMapUtils();
    std::vector<std::pair<std::string, Rect>> places;
    // Six products in three groups would make 18 places. Blood has no level, so 17 remain, and the
    // count is asserted below because a place the map lacks is just left out of the list.
    for (const std::string product :
         {"shouqiang", "penzi", "chongfengqiang", "jiguanqiang", "lengbingqi", "blood"}) {
        for (const auto& [group, suffix] :
             {std::pair{"weapons", ""}, {"levels", "_level"}, {"prices", "_price"}}) {
            const std::string name = product + suffix;
            if (name == "blood_level") continue;
            if (const auto place = maps->requireObjectRect(map, group, name.c_str())) {
                places.emplace_back(name, *place);
            }
        }
    }
    ASSERT_EQ(places.size(), 17u);

    game.hold(Game::Control::Right);
    // Looks at the buttons after every sixth frame. The walk is cut off at 1200 frames, which is
    // 20 seconds at 60 a second, and the check after the loop tells whether he got past 1500
    // before that.
    for (int step = 0; step < 1200 && game.role()->x() < 1500; step += 6) {
        game.step(6);
        for (const char* button : {"entry_task_img.png", "entry_gold_bg.png", "weapon_btn.png"}) {
            const Rect box = onScreen(*game.find(button));
            for (const auto& [name, place] : places) {
                // The places are in the map's coordinates and the map slides as he walks, so its
                // transform has to be taken anew for each look. Taken once before the loop, it
                // would test the opening view again and again.
                EXPECT_FALSE(box.intersects(map->toWorld().apply(place))) << name << " " << button;
            }
        }
    }
    EXPECT_GE(game.role()->x(), 1500);
}

TEST(Layout, TheShopsPlatesHoldTheLargestLevelsAndPrices) {
    constexpr int kMost = 1'000'000;
    Save save;
    // No bullets, but the highest level for every gun. The cold steel has a stored key of its own
    // and is set on the next statement.
    for (const WEAPON_TYPE gun : kAllGuns) save.gun(gun, 0, kMost);
    Game game(save.set(StoredKey::kColdSteelLevel, kMost));
    game.enterShop();
    const TileMap* map = game.all<TileMap>().front();
    // Labels hung directly on the map are the plates. Other text in the scene has another parent
    // and would only blur the search by position below.
    std::vector<const TextLabel*> plates;
    for (const TextLabel* label : game.all<TextLabel>()) {
        if (label->parent() == map) plates.push_back(label);
    }
    // Makes sure that the long numbers are really on show, a level of seven digits and a price of
    // nine. If the shop still showed small ones, the widths measured below would prove nothing.
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"1000000", "100000600"}));

    const TiledMapUtils* maps = GameHelper::getInstance()->getTiledMapUtils();
    for (const std::string product :
         {"shouqiang", "penzi", "chongfengqiang", "jiguanqiang", "lengbingqi", "blood"}) {
        for (const auto& [group, suffix] : {std::pair{"levels", "_level"}, {"prices", "_price"}}) {
            // The suffix is a plain C string, so one side is made a std::string: two char pointers
            // would be compared by address and not by their letters.
            if (product == "blood" && suffix == std::string("_level")) continue;
            const auto place = maps->requireObjectRect(map, group, (product + suffix).c_str());
            ASSERT_TRUE(place);
            // A plate carries no name, so it is recognised by standing exactly on the centre of
            // its place in the map. The comparison has no tolerance, and a plate moved by any
            // offset is reported as missing.
            const auto on = std::ranges::find_if(plates, [&](const TextLabel* label) {
                return label->position() == place->centre();
            });
            ASSERT_NE(on, plates.end()) << product << suffix;
            // Label and place are both measured in the map's coordinates, the label being a child
            // of the map, so neither needs to be brought to the screen.
            EXPECT_LE((*on)->bounds().width, place->width + 0.5f) << product << suffix;
        }
    }
}

TEST(Layout, APressedWareStaysOnItsCard) {
    Game game(Save().gold(1'000'000));
    game.enterShop();
    const TileMap* map = game.all<TileMap>().front();
    for (const char* picture : {"shop_shouqiang.png", "shop_penzi.png", "shop_chongfengqiang.png",
                                "shop_jiguanqiang.png", "shop_gouzi.png", "shop_blood.png"}) {
        SCOPED_TRACE(picture);
        // The ware has to be brought within reach first, since the touch below goes to where it
        // stands on the screen.
        walkTo(game, picture);
        auto* ware = dynamic_cast<ShopProductSprite*>(game.find(picture));
        ASSERT_TRUE(ware);
        const auto card = GameHelper::getInstance()->getTiledMapUtils()->requireObjectRect(
            map, "weapons", ware->getProductString().c_str());
        ASSERT_TRUE(card);

        // The touch begins and is not ended until the size has been measured, because the swollen
        // state lasts only as long as the finger is down.
        game.touch(Game::TouchPhase::Began, Game::centreOf(*ware));
        game.wait(0.3f);
        EXPECT_FLOAT_EQ(ware->scale().x, 1.3f);
        // The bounds take in the scale of 1.3, so it is the swollen picture that has to fit: one
        // 100 wide needs a card at least 130 wide.
        EXPECT_TRUE(card->encloses(ware->bounds()));
        game.touch(Game::TouchPhase::Ended, Game::centreOf(*ware));
        // Letting go of this ware brings up a payment, which is refused here so that the walk to
        // the next ware can go on.
        if (ware->getProductString() == "jiguanqiang") game.answerPayment(false);
        game.wait(0.3f);
    }
}

TEST(Layout, EveryTaskRowLiesWholeInsideTheBoardAndTheTabsBelowTheTop) {
    constexpr float kBoardFrame = 27;  // the timber frame round the board, as drawn
    for (const Size screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        // Made without launching, because the tasks have to be in place before the game starts and
        // reads them.
        Game game(Game::NotLaunched{}, screen);
        // One row for each state, so that each of the three button texts looked for below appears.
        shipTasks(game,
                  {{.state = ROW_IN_PROGRESS}, {.state = ROW_CLAIMABLE}, {.state = ROW_REWARDED}});
        game.launch();
        settleMenu(game);
        game.tap("entry_task_img.png");
        game.tap("unselect_task_top.png");
        game.wait(1);
        const Rect board = onScreen(*game.find("img/dialog/dialog_bg.png"));
        // The frame is taken off on both sides, hence twice from the width and the height: a board
        // 600 wide leaves 546 inside.
        const Rect inside{board.left() + kBoardFrame, board.bottom() + kBoardFrame,
                          board.width - 2 * kBoardFrame, board.height - 2 * kBoardFrame};
        const std::vector<Sprite*> rows = game.findAll("img/task/task_item_bg.png");
        ASSERT_EQ(rows.size(), 3u);
        for (const Sprite* row : rows) EXPECT_TRUE(inside.encloses(onScreen(*row)));
        for (const char* text :
             {"task_not_compltet_text.png", "task_get_text.png", "task_compltet_text.png"}) {
            // The text is only the lettering; its parent is the button that has to lie inside the
            // board.
            const Node* button = game.find(text)->parent();
            EXPECT_TRUE(inside.encloses(onScreen(*button))) << text;
        }
        for (const char* tab : {"unselect_every_task_top.png", "select_task_top.png"}) {
            // Leaves at least 8 free between the tabs and the top of the screen.
            EXPECT_LE(onScreen(*game.find(tab)).top(), screen.height - 8) << tab;
        }
    }
}

TEST(Layout, TheShopsPlatesAreLetteredInBlackAndTheTaskRewardsInGold) {
    Game game{Save()};
    game.enterShop();
    const TileMap* map = game.all<TileMap>().front();
    int plates = 0;
    for (const TextLabel* label : game.all<TextLabel>()) {
        if (label->parent() != map) continue;
        ++plates;
        EXPECT_EQ(label->style().top, colors::kBlack) << label->text();
        EXPECT_EQ(label->style().bottom, colors::kBlack) << label->text();
    }
    // Five level plates and six prices, blood having a price alone. The count also keeps the loop
    // from passing on an empty shop.
    EXPECT_EQ(plates, 11);

    game.tap("entry_task_img.png");
    game.wait(1);
    int rewards = 0;
    for (const TextLabel* label : game.all<TextLabel>()) {
        // Rewards are told from the rest of the text by their first word: gold, bullets or all.
        if (!label->text().starts_with("金币") && !label->text().starts_with("子弹") &&
            !label->text().starts_with("所有")) {
            continue;
        }
        ++rewards;
        EXPECT_EQ(label->style().top, (Color{254, 205, 53})) << label->text();
        EXPECT_EQ(label->style().bottom, (Color{254, 205, 53})) << label->text();
    }
    // Guards against a loop that skipped every label, as it would if the wording of the rewards
    // changed.
    EXPECT_GE(rewards, 3);
}

// Black digits on a light plate: a dark outline and shadow about them would smudge them.
TEST(Layout, BlackLetteringIsNoDarkerThanItsLetters) {
    Game game{Save()};
    Node* stage = director().runningScene();
    // A light sheet over whatever scene is running, with both labels one step above it, so that
    // the dark pixels counted come from the lettering and not from the scene.
    stage->add(make<ColorLayer>(lettering::kBone.top), 100);
    const TextLabel* lettered = stage->addAt(
        lettering::label("1700", 20, lettering::plain(colors::kBlack)), {200, 200}, 101);
    // A copy of the same style without outline and shadow. Text and size are the same too, so any
    // extra dark pixel in the first label comes from those two effects.
    TextStyle bare = lettered->style();
    bare.outline = 0;
    bare.shadow = {};
    const TextLabel* letters = stage->addAt(TextLabel::create("1700", 20, bare), {400, 200}, 101);

    const TemporaryDirectory folder;
    game.screenshot(folder.path() / "black.png");
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
        IMG_Load((folder.path() / "black.png").c_str()), SDL_FreeSurface);
    ASSERT_TRUE(loaded);
    // The loaded picture may have any pixel layout. After the conversion each pixel is four bytes
    // in the order red, green, blue, alpha, which the counting below depends on.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const auto darkPixelsOf = [&](const TextLabel* label) {
        const Rect box = onScreen(*label);
        int dark = 0;
        // Rows of a picture run downwards while the layout runs upwards, so the box is turned
        // over. In a shot 640 high, a label from 190 to 210 is read from row 426 to row 453, the
        // margin of 4 at either end included to catch a shadow beyond the box.
        for (int y = static_cast<int>(shot->h - box.top()) - 4; y < shot->h - box.bottom() + 4;
             ++y) {
            const auto* row = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch;
            for (int x = static_cast<int>(box.left()) - 4; x < box.right() + 4; ++x) {
                const std::uint8_t* pixel = row + 4 * x;
                // Brightness with the usual weights for red, green and blue, which add up to 1000,
                // so the limit stands for 120 out of 255. A grey of 100 gives 100,000 and counts
                // as dark, one of 130 gives 130,000 and does not.
                dark += 299 * pixel[0] + 587 * pixel[1] + 114 * pixel[2] < 120'000;
            }
        }
        return dark;
    };
    const int bareDark = darkPixelsOf(letters);
    // If the plain letters were not found at all, the comparison after this would set nothing
    // against nothing.
    ASSERT_GT(bareDark, 50);
    EXPECT_LE(darkPixelsOf(lettered), bareDark * 1.05);
}

// How far down a picture the first thing painted on it lies, as a share of its height.
float paintedFromTop(const std::string& picture) {
    const std::string path = std::string(FANGTRAIL_ASSETS) + "/" + picture;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()),
                                                                    SDL_FreeSurface);
    // The comma lets one statement record the failure and return 0, which the caller takes as
    // paint that starts at the very top.
    if (!loaded) return ADD_FAILURE() << path, 0.0f;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    for (int y = 0; y < image->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w; ++x) {
            // Looks at the alpha byte and passes over pixels that are all but transparent. If row
            // 100 of 400 is the first with paint, the result is 0.25.
            if (row[4 * x + 3] > 8) return static_cast<float>(y) / image->h;
        }
    }
    // Nothing is painted at all, so the whole height counts as empty.
    return 1;
}

// The camera carries every house under the purse; the inn's false front, crest and all, passes
// below it.
TEST(Layout, TheInnPassesBelowThePurseOnTheShortestScreen) {
    Game game(Save(), {960, 432});
    game.enterLevelOnMap(1);
    int inns = 0;
    for (const Door* door : game.all<Door>()) {
        const std::string picture = door->pictureName();
        if (!picture.ends_with("2.png")) continue;
        ++inns;
        const Rect box = onScreen(*door);
        // Takes the empty part above the crest off the box: a share of 0.25 on a box 300 high
        // lowers the top by 75. The box alone would reach higher than anything that can be seen.
        const float top = box.top() - paintedFromTop(picture) * box.height;
        EXPECT_LT(top, onScreen(*game.find("entry_gold_bg.png")).bottom()) << picture;
    }
    // Without an inn on this map the loop would check nothing and still pass.
    EXPECT_GT(inns, 0);
}

// The gold swells about its centre; its left end may slip under the coin, never over it.
TEST(Layout, TheGoldStaysInThePurseAsItSwells) {
    for (const Size screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Game game(Save().gold(5), screen);
        game.enterLevel();
        auto* status = game.topmost<GameStatusUILayer>();
        const std::vector<Node*> drawn = game.all<Node>();
        const auto drawnAt = [&](const Node* node) {
            return std::distance(drawn.begin(), std::ranges::find(drawn, node));
        };
        const Rect purse = onScreen(*game.find("entry_gold_bg.png"));
        for (const int gold : {999'999, 1'234'567, 1'000'000'000}) {
            SCOPED_TRACE(gold);
            // Set on the layer directly, which starts the swelling without anything having to be
            // earned. The label is then looked up by the new number.
            status->setGoldNum(gold);
            const GlyphLabel* label = labelShowing(game, std::to_string(gold));
            ASSERT_NE(label, nullptr);
            // At its largest the first digit reaches over the coin, which must not hide it.
            EXPECT_GT(drawnAt(label), drawnAt(game.find("money.png")));
            // At rest it stands just right of the coin, and swells about that centre.
            const float centre = rightOf(game, "money.png") + onScreen(*label).width / 2;
            float largest = 0;
            // The swelling is followed frame by frame, so the limits hold at its peak and not only
            // at rest. The peak must also exceed the scale left after these 14 frames by a
            // quarter, or the label has not swollen and the limits were never put to the test.
            for (int step = 0; step < 14; ++step) {
                game.step();
                largest = std::max(largest, label->scale().x);
                EXPECT_GE(onScreen(*label).left(), purse.left());
                EXPECT_LE(onScreen(*label).right(), purse.right() - kPursePlusWidth + 0.5f);
                EXPECT_NEAR(onScreen(*label).midX(), centre, 0.5f);
            }
            EXPECT_GT(largest, label->scale().x * 1.25f);
        }
    }
}

TEST(Layout, TheMenusSettingsStandOnABoard) {
    for (const Size screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        Game game(Save(), screen);
        settleMenu(game);
        game.tap("setting_button.png");
        game.wait(1);
        const Sprite* board = game.find("img/game/pause_board.png");
        ASSERT_TRUE(board);
        EXPECT_TRUE(Rect::of(screen).encloses(onScreen(*board)));
        EXPECT_NEAR(onScreen(*board).midX(), screen.width / 2, 1);
        const std::vector<Node*> drawn = game.all<Node>();
        for (const char* picture :
             {"music_text.png", "music_effect_text.png", "open_text.png", "back_text.png"}) {
            // A picture can stand on the board more than once, so each of its copies is checked.
            for (const Sprite* part : game.findAll(picture)) {
                // The board has to be drawn before its parts, or it would cover them.
                EXPECT_LT(std::ranges::find(drawn, board), std::ranges::find(drawn, part));
                EXPECT_TRUE(onScreen(*board).encloses(onScreen(*part))) << picture;
            }
        }
    }
}

TEST(Layout, ARaidsRewardRisesOnAGroundOfItsOwn) {
    Game game(Save(), {960, 432});
    game.enterLevel();
    // Put into the scene by hand, so no house has to be entered. The list of drawn nodes is taken
    // afterwards and so contains it.
    Node* reward = game.scene()->add(GiftEffectNode::createNode(GIFT_GOLD, 11));
    const Sprite* plate = nullptr;
    for (const Handle<Node>& child : reward->children()) {
        if (auto* sprite = dynamic_cast<const Sprite*>(child.get());
            sprite && sprite->pictureName() == "counter_plate.png") {
            plate = sprite;
        }
    }
    ASSERT_TRUE(plate);
    const std::vector<Node*> drawn = game.all<Node>();
    for (const Handle<Node>& child : reward->children()) {
        // The plate is itself one of the children and cannot lie before itself.
        if (child.get() == plate) continue;
        EXPECT_LT(std::ranges::find(drawn, plate), std::ranges::find(drawn, child.get()));
        EXPECT_TRUE(onScreen(*plate).encloses(onScreen(*child)));
    }
}

}  // namespace
