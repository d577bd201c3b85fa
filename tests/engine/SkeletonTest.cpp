/*
 * Plays small skeletons on a stage and checks them by the colour of chosen pixels, by the batches
 * drawn and by the callbacks heard. The first fixture writes a picture, a skeleton and an atlas
 * and puts one figure at 200, 200; the second hides that figure and adds a skeleton of two
 * overlapping squares for the tests of fading. Positions are worked out from the bones, with y
 * upward and sixty steps to a second. The last test spoils the same texts one place at a time.
 */
#include "engine/skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include "Pixels.h"
#include "Replaced.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// A hand of 10 pixels, its centre 50 to the right of the shoulder.
constexpr const char* kJson = R"({
 "bones": [{"name": "arm", "parent": null, "x": 0, "y": 0, "rotation": 0},
           {"name": "hand", "parent": "arm", "x": 50, "y": 0, "rotation": 0}],
 "slots": [{"name": "glove", "bone": "hand", "picture": "red"}],
 "animations": {
  "lower": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0, "linear"], [1, 90, "hold"]]}},
            "slots": {}},
  "reach": {"duration": 0.5, "bones": {"hand": {"move": [[0, 0, 0, "in"], [0.5, 400, 0, "in"]]}},
            "slots": {"glove": [[0.2, "green"], [0.4, null]]}},
  "raise": {"duration": 0.1, "bones": {"arm": {"rotate": [[0, -90, "smooth"]],
                                               "scale": [[0, 2, 2, "out"]]}}, "slots": {}}}})";
// At density 0.5 a picture of 5 pixels is drawn 10 wide. Red hangs by its centre, but green by its
// top left corner, so a swap moves the visible square.
constexpr const char* kAtlas = R"({"image": "arm.png", "density": 0.5, "pictures": {
 "red": {"x": 0, "y": 0, "width": 5, "height": 5, "pivotX": 2.5, "pivotY": 2.5},
 "green": {"x": 10, "y": 0, "width": 5, "height": 5, "pivotX": 0, "pivotY": 0}}})";

struct Skeletons : testing::Test, Stage {
    // The files must be written before create, which is given their names.
    Skeletons() {
        writeSquares(*this, "arm.png", {{kRed, kGreen}});
        assets.write("arm.json", kJson);
        assets.write("arm.atlas", kAtlas);
        figure = scene().addAt(Skeleton::create({"arm.json", "arm.atlas"}), {200, 200});
    }

    // The callbacks write into heard, a member, so they can be called as long as the fixture
    // lives, even after the test body's own variables are gone.
    AnimationEvents noting(const std::string& name) {
        return {[=, this] { heard += name + ":complete "; },
                [=, this] { heard += name + ":end "; }};
    }

    Skeleton* figure;
    std::string heard;
};

TEST_F(Skeletons, KeysAreEasedAndPicturesSwappedAroundTheirPivots) {
    figure->play(0, "reach");
    EXPECT_EQ(Screenshot().at(250, 200), kRed);
    step(15);
    const Screenshot halfway;
    // After 0.25 of the 0.5 seconds, easing in has covered a quarter of the way, 100 of 400. The
    // hand is at 200 + 50 + 100 = 350, and the green square reaches from there to 360, and down
    // from 200 to 190.
    EXPECT_EQ(halfway.at(350, 199), kGreen);
    EXPECT_EQ(halfway.at(359, 190), kGreen);
    step(10);
    // Step 25 is at 0.416 seconds, past the key at 0.4 that takes the picture away, so nothing is
    // left to draw.
    EXPECT_TRUE(Screenshot().batches.empty());
}

// Two red squares of 10 pixels, the second 5 to the right of the first, centred 2.5 to the right
// of the figure's origin.
struct FadingFigures : Skeletons {
    // The figure of the base fixture is hidden because its red hand would show up among the pixels
    // and batches that these tests look at.
    FadingFigures() {
        assets.write("pair.json", R"({
         "bones": [{"name": "left", "parent": null, "x": 0, "y": 0, "rotation": 0},
                   {"name": "right", "parent": null, "x": 5, "y": 0, "rotation": 0}],
         "slots": [{"name": "back", "bone": "left", "picture": "red"},
                   {"name": "front", "bone": "right", "picture": "red"}],
         "animations": {}})");
        figure->setVisible(false);
    }

    Skeleton* pair(Node& parent, Vec2 position, std::uint8_t opacity, float scale = 1) {
        Skeleton* pair = parent.addAt(Skeleton::create({"pair.json", "arm.atlas"}), position);
        pair->setOpacity(opacity);
        pair->setScale(scale);
        return pair;
    }
};

TEST_F(FadingFigures, EachFadesAsOnePictureWithoutItsPartsShowingThroughEachOther) {
    pair(scene(), {100, 100}, 128);
    pair(scene(), {106, 100}, 128);  // over the first from 101 on
    // Green then red, over the second from 114 on.
    scene().addAt(Sprite::fromFile("arm.png"), {124, 100})->setScaleX(-1);

    const Screenshot shot;
    const std::uint8_t half = shot.at(97, 100).r;
    EXPECT_NEAR(half, 128, 2);
    EXPECT_EQ(shot.at(99, 100).r, half) << "where its parts overlap";
    // Half of the second over half of the first gives 128 + 64 = 192. Two parts of one figure
    // would give the same sum if each were faded by itself.
    EXPECT_NEAR(shot.at(103, 100).r, half + half / 2, 3) << "the second over the first";
    EXPECT_EQ(shot.at(115, 100), kGreen) << "what is drawn after them lies over them";
    EXPECT_EQ(shot.at(94, 100), colors::kBlack);
}

TEST_F(FadingFigures, ManyLargeOnesAndClippedOnesFadeWhole) {
    // Each 450 by 300 pixels, taller than a quarter of the frame: two side by side, and a third
    // over the first that no longer fits beside them, even once the layer has grown to the frame.
    for (const Vec2 position : {Vec2{200, 160}, Vec2{650, 160}, Vec2{200, 390}}) {
        // At scale 30 the figure reaches from 150 left of its position to 300 right of it, and 150
        // up and down. The first thus covers y 10 to 310 and the third 240 to 540, and they
        // overlap at y 280.
        pair(scene(), position, 128, 30);
    }
    Node* window = scene().addAt(make<Node>(), {600, 400});
    window->setSize({40, 40});
    window->setClipsChildren(true);
    pair(*window, {0, 20}, 128, 4);  // 60 by 40, the first third of it left of the window

    // The first frame grows the layer as it goes, and the second draws on the grown one.
    for (const char* frame : {"first", "second"}) {
        SCOPED_TRACE(frame);
        const Screenshot shot;
        // Where the two parts of each overlap.
        for (const Vec2 inside : {Vec2{250, 100}, Vec2{700, 100}, Vec2{250, 450}, Vec2{620, 420}}) {
            EXPECT_NEAR(shot.at(inside.x, inside.y).r, 128, 2) << inside.x << ", " << inside.y;
        }
        EXPECT_NEAR(shot.at(100, 280).r, 191, 3) << "the third over the first";
        EXPECT_EQ(shot.at(599, 420), colors::kBlack) << "cut off by the window";
        EXPECT_EQ(shot.at(639, 439), shot.at(620, 420));
        EXPECT_EQ(shot.at(620, 441), colors::kBlack);
    }
}

TEST_F(FadingFigures, OneCutOffByAClipLeavesNothingOnTheNext) {
    Node* window = scene().addAt(make<Node>(), {100, 100});
    window->setSize({40, 40});
    window->setClipsChildren(true);
    pair(*window, {30, 20}, 128, 4);  // its last 30 pixels outside the window on the right
    pair(scene(), {300, 300}, 128)->setRotation(45);

    const Screenshot shot;
    EXPECT_NEAR(shot.at(300, 300).r, 128, 2);
    // This point is 9 right of and 6 above the figure's position, inside the box round the turned
    // figure but outside the figure itself. Anything left there by the clipped one would show
    // here.
    EXPECT_EQ(shot.at(309, 306), colors::kBlack) << "a corner of the box round the turned one";
    EXPECT_EQ(shot.at(141, 120), colors::kBlack);
}

// The dead lie still as they fade: from the second frame on the picture is kept, and from the third
// it is laid as one quad.
TEST_F(FadingFigures, OneThatLiesStillLaysTheSamePictureItDrewAnew) {
    pair(scene(), {100, 100}, 128);
    pair(scene(), {106, 100}, 128)->setRotation(90);  // over the first from 101 on
    // The three are constructed in the order they are declared, and each takes a frame of its own,
    // so the order of the names matters.
    const Screenshot drawn, kept, laid;
    EXPECT_NEAR(drawn.at(97, 100).r, 128, 2);
    EXPECT_EQ(drawn.at(99, 100), drawn.at(97, 100)) << "where its parts overlap";
    EXPECT_NEAR(drawn.at(103, 100).r, 191, 3) << "the second over the first";
    EXPECT_EQ(kept.pixels, drawn.pixels);
    EXPECT_EQ(laid.pixels, drawn.pixels);
    ASSERT_EQ(laid.batches.size(), 2) << "one picture for each";
    // Four vertices are one quad. Drawn part by part, the two squares would need eight.
    EXPECT_EQ(laid.batches[1].vertices.size(), 4);
}

TEST_F(FadingFigures, AKeptPictureIsDrawnAnewWhenThePoseOrTheScaleChanges) {
    Node* camera = scene().add(make<Node>());
    Skeleton* arm = camera->addAt(Skeleton::create({"arm.json", "arm.atlas"}), {200, 200});
    arm->setOpacity(128);
    arm->play(0, "lower");
    // Takes three frames of an unchanged scene, so that the last one shows a kept picture, and
    // returns that one. The caller then looks in it for traces of the state before.
    const auto handAt = [](Vec2 centre) {
        const Screenshot first, second, third;
        EXPECT_EQ(third.pixels, first.pixels);
        EXPECT_NEAR(third.at(centre.x, centre.y).r, 128, 2) << centre.x << ", " << centre.y;
        return third;
    };
    handAt({250, 200});
    step(30);  // turned 45 degrees down
    // At 45 degrees the hand is 50 * 0.707 = 35 right of and below the shoulder, at 235, 165.
    // Doubled, it is 71 away, at 271, 129; under a camera at half scale that point halves to 135,
    // 65.
    EXPECT_EQ(handAt({235, 165}).at(250, 200), colors::kBlack) << "the pose before";
    arm->setScale(2);
    EXPECT_EQ(handAt({271, 129}).at(235, 165), colors::kBlack) << "the figure's scale before";
    camera->setScale(0.5f);
    EXPECT_EQ(handAt({135, 65}).at(271, 129), colors::kBlack) << "the camera's scale before";
}

TEST_F(FadingFigures, AKeptPictureFollowsACameraThatMovesOnWholePixels) {
    Node* camera = scene().add(make<Node>());
    pair(*camera, {100, 100}, 128, 2)->setRotation(30);
    // At scale 2 the left square covers x -22 to -2 and the right one -12 to 8, so a part of the
    // figure is seen and it is drawn at all.
    pair(*camera, {-12, 300}, 128, 2);  // its left square out of sight
    const Screenshot before, kept;
    for (const Vec2 move : {Vec2{40.4f, 9.6f}, Vec2{25.4f, -30.2f}}) {
        camera->setPosition(move);
        const Screenshot moved;
        // The picture lands on whole pixels: a move of 40.4, 9.6 shifts it by 40, 10, and 25.4,
        // -30.2 by 25, -30. That lets the loops below ask for exact equality.
        const Vec2 by{std::round(move.x), std::round(move.y)};
        SCOPED_TRACE(format("%g, %g", by.x, by.y));
        ASSERT_EQ(moved.batches.size(), 2);
        for (int y = 70; y < 130; ++y) {
            for (int x = 70; x < 140; ++x) {
                ASSERT_EQ(moved.at(x + by.x, y + by.y), before.at(x, y)) << x << ", " << y;
            }
        }
    }
    camera->setPosition({30, 0});
    // With the camera 30 to the right, x 12 shows what was at -18 before, in the left square. A
    // picture kept with just its visible part would be empty here.
    EXPECT_NEAR(Screenshot().at(12, 300).r, 128, 2) << "what was out of sight";
}

TEST_F(Skeletons, AHigherTrackOverridesUntilItEndsAndTrackZeroHolds) {
    figure->play(0, "lower");
    step(100);
    EXPECT_EQ(Screenshot().at(200, 150), kRed);
    figure->play(1, "raise");
    // Raised and doubled, the hand is centred at 200, 300 and is 20 wide, so it reaches 208, 308.
    // At its plain size it would end at 205.
    EXPECT_EQ(Screenshot().at(208, 308), kRed);
    step(6);
    // The upper track ended after its 6 steps, and the arm falls back to the last pose of "lower",
    // which ended long before but is held on track 0.
    EXPECT_EQ(Screenshot().at(200, 150), kRed);
    EXPECT_EQ(figure->animation(0), "lower");
    EXPECT_EQ(figure->animation(1), "");
    figure->clearTracks();
    EXPECT_EQ(Screenshot().at(250, 200), kRed);
}

TEST_F(Skeletons, AFigureOffScreenStillShowsTheLimbThatReachesIn) {
    figure->setX(-140);
    figure->play(0, "reach");
    step(15);
    // The figure's own position is at -140, but its hand has come to -140 + 50 + 100 = 10, so the
    // green square covers x 10 to 20.
    EXPECT_EQ(Screenshot().at(15, 195), kGreen);
}

TEST_F(Skeletons, OnlyAnAnimationThatPlaysThroughCompletes) {
    figure->play(0, "lower", noting("replaced"));
    figure->play(0, "raise", noting("played"));
    figure->play(1, "lower", noting("cleared"));
    // The 0.1 seconds of "raise" are 6 steps, so after 5 only the replaced animation has been
    // heard, with an end but no completion.
    step(5);
    EXPECT_EQ(heard, "replaced:end ");
    step();
    figure->clearTracks();
    step(100);
    EXPECT_EQ(heard, "replaced:end played:complete played:end cleared:end ");
}

TEST_F(Skeletons, ClocksRunOutOfSightAtTheTimeScaleAndStopWhilePaused) {
    figure->setX(9000);
    figure->setTimeScale(2);
    figure->play(0, "lower", noting("a"));
    // At double speed one second takes 30 steps. 29 go by before the pause and the last one after
    // it.
    step(29);
    figure->setPaused(true);
    step(100);
    EXPECT_EQ(heard, "");
    figure->setPaused(false);
    step();
    EXPECT_EQ(heard, "a:complete a:end ");
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheLoopsRoundAndGoesWithIt) {
    figure->loop(0, "raise");
    // A round takes 6 steps, so step 15 falls into the third, which ends at step 18. The queued
    // animation must not cut it short at 16 or 17.
    step(15);
    figure->queue(0, "reach");
    figure->queue(0, "lower");
    step(2);
    EXPECT_EQ(figure->animation(0), "raise");
    step();
    EXPECT_EQ(figure->animation(0), "reach");
    // Playing drops what was still queued on the track; otherwise "lower" would follow within the
    // 100 steps.
    figure->play(0, "raise");
    step(100);
    EXPECT_EQ(figure->animation(0), "raise");
}

TEST_F(Skeletons, ACallbackMayStartTheNextAnimationOrRemoveTheFigure) {
    // Clearing the tracks from inside the completion callback must not bring a second end:
    // "second:end" is heard once, after the callback has returned.
    const auto leave = [this] {
        figure->clearTracks();
        figure->removeFromParent();
        heard += "left ";
    };
    // Starts the second round from the completion of the first, at step 6. The second completes at
    // step 12, which is why nothing more is heard up to step 11.
    const auto again = [&] { figure->play(0, "raise", {leave, noting("second").end}); };
    figure->play(0, "raise", {again, noting("first").end});
    step(11);
    EXPECT_EQ(heard, "first:end ");
    step(10);
    EXPECT_EQ(heard, "first:end left second:end ");
}

TEST_F(Skeletons, AnUnknownAnimationIsNamedAndKeepsNobodyWaiting) {
    figure->play(0, "juggle", noting("a"));
    figure->loop(1, "dance");
    step();
    // An animation that is missing still reports completion and end, so game code that waits for
    // them goes on, and the figure stays in its plain pose.
    EXPECT_EQ(heard, "a:complete a:end ");
    EXPECT_EQ(Screenshot().at(250, 200), kRed);
    EXPECT_EQ(log.takeErrors("juggle"), 1);
    EXPECT_EQ(log.takeErrors("dance"), 1);
}

TEST_F(Skeletons, DamagedFilesAreNamedOnceHoweverManyFiguresShareThem) {
    figure->removeFromParent();
    // Pairs of a part and what takes its place. Most break one rule each: a parent that comes
    // later, a name that nothing bears, a key one number short, a track without keys. In the last,
    // a picture at 19 with a width of 5 ends at 24, outside an image 20 wide.
    const std::pair<const char*, const char*> damages[] = {
        {kJson, "[]"},
        {"}}}", ""},
        {R"("x": 50)", R"("x": "far")"},
        {R"("parent": null)", R"("parent": "hand")"},
        {R"("bone": "hand")", R"("bone": "foot")"},
        {R"([0.2, "green"])", R"([0.2, "blue"])"},
        {R"([0, 2, 2, "out"])", R"([0, 2, "out"])"},
        {R"([[0, -90, "smooth"]])", "[]"},
        {"smooth", "bouncy"},
        {"scale", "shear"},
        {R"("slots": {})", R"("slots": 3)"},
        {R"("density": 0.5)", R"("density": 0)"},
        {R"("x": 10)", R"("x": 19)"},
    };
    int number = 0;
    for (const auto& [part, with] : damages) {
        SCOPED_TRACE(with);
        // A new name for each damage keeps the cases apart, both as files and in the log.
        const std::string name = format("damaged%d", ++number);
        // A part that stands in the atlas is damaged there, even if the skeleton has it too, as
        // with the closing braces. The other file of the pair stays sound.
        const bool inAtlas = std::string_view(kAtlas).find(part) != std::string_view::npos;
        assets.write(name, replaced(inAtlas ? kAtlas : kJson, part, with));
        const SkeletonFiles files{inAtlas ? "arm.json" : name.c_str(),
                                  inAtlas ? name.c_str() : "arm.atlas"};
        // The files are asked for twice, by preload and by create, and the error must still be
        // logged once.
        Skeleton::preload(files);
        scene().addAt(Skeleton::create(files), {200, 200})->play(0, "lower");
        step();
        EXPECT_TRUE(Screenshot().batches.empty());
        EXPECT_EQ(log.takeErrors(name), 1);
    }
}

}  // namespace
}  // namespace engine
