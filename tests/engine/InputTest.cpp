/*
 * Sends touches and keys through a scene and checks who hears them, and in what order. Listeners,
 * buttons and rows append words to the one string heard; take() returns it and empties it, so a
 * single comparison covers the order and anything heard too often. Input supplies the listeners
 * and buttons, and Table puts such buttons on the rows of a scrolling list.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "support/Stage.h"

namespace engine {
namespace {

using enum TouchPhase;

// A base ahead of Stage, so that the string is built before the scene and outlives it; listeners
// may still write to it while the stage is taken down.
struct Heard {
    std::string heard;
};

struct Input : testing::Test, Heard, Stage {
    std::string take() { return std::exchange(heard, ""); }

    Node* addListener(Node& parent, const std::string& name, bool swallows, int zOrder = 0) {
        const auto note = [=, this](const char* phase) {
            return [=, this](const Touch&) {
                heard += name + phase;
                return true;
            };
        };
        Node* node = parent.add(make<Node>(), zOrder);
        node->listen(TouchListener{.swallows = swallows,
                                   .began = note("+ "),
                                   .moved = note("~ "),
                                   .ended = note("- "),
                                   .cancelled = note("x ")});
        return node;
    }

    // A button of 40 x 40.
    MenuItem* addButton(Node& parent, Vec2 centre, const std::string& name) {
        auto picture = make<Sprite>();
        picture->showSolid({40, 40});
        const auto item = MenuItem::create(picture, [=, this](MenuItem*) { heard += name + " "; });
        parent.addAt(Menu::of(item), centre);
        return item.get();
    }

    void drag(Vec2 from, Vec2 to) {
        touch(Began, from);
        touch(Moved, to);
        touch(Ended, to);
    }
};

TEST_F(Input, ATouchGoesFromTheTopDownUntilItIsSwallowed) {
    scene().listen(TouchBatchListener{[&](TouchPhase, const Touches&) { heard += "all "; }});
    Node* top = addListener(scene(), "top", false, 5);
    addListener(*top, "child", false);
    addListener(scene(), "floor", false);
    Node* wall = addListener(scene(), "wall", true);
    tap({});
    EXPECT_EQ(take(), "child+ top+ wall+ child- top- wall- ");

    top->removeFromParent();
    wall->stopListening();
    tap({});
    EXPECT_EQ(take(), "floor+ all floor- all ");
}

TEST_F(Input, OnlyTheUnswallowedFingersOfAnEventReachABatchListener) {
    addButton(scene(), {100, 100}, "button");
    scene().listen(TouchBatchListener{[&](TouchPhase, const Touches& touches) {
        for (const Touch& each : touches) heard += format("%d ", each.id);
    }});
    // Finger 2 is swallowed by the button, which leaves 1 and 3. In the second event finger 2
    // fires the button, 3 is passed on, and 4 is dropped because it never began.
    director().touch(Began, {{1, {}}, {2, {100, 100}}, {3, {}}});
    director().touch(Ended, {{2, {100, 100}}, {3, {}}, {4, {}}});
    EXPECT_EQ(take(), "1 3 button 3 ");
}

TEST_F(Input, AListenerMayRemoveItsOwnNodeAndThoseBelow) {
    addListener(scene(), "floor", false);
    Node* dialog = addListener(scene(), "dialog", true);
    Node* closer = dialog->add(make<Node>());
    closer->listen(TouchListener{.swallows = false, .began = [=](const Touch&) {
                                     // The callback is still running when its listener and its
                                     // branch go, so both nodes and the lambda's captures must
                                     // stay alive until it returns. The dialog swallows, yet once
                                     // removed it hears nothing and the floor gets the touch.
                                     closer->stopListening();
                                     dialog->removeFromParent();
                                     return closer->parent() == dialog;
                                 }});
    tap({});
    EXPECT_EQ(take(), "floor+ floor- ");
}

TEST_F(Input, APausedNodeLosesItsFingerButHearsKeys) {
    Node* node = addListener(scene(), "a", true);
    node->listen(KeyListener{[&](int) { heard += "key "; }});
    touch(Began, {});
    node->setPaused(true);
    touch(Moved, {});
    touch(Ended, {});
    tap({});
    director().releaseKey(kBackKey);
    EXPECT_EQ(take(), "a+ ax key ");
}

TEST_F(Input, AFingerIsCancelledByItsOwnReturnAndByTheBackground) {
    addListener(scene(), "a", true);
    touch(Began, {});
    // The first touch had no end, so the same finger's return cancels it before beginning anew.
    // The background cancels the second, and the late end finds nobody.
    touch(Began, {});
    instance.enterBackground();
    instance.enterForeground();
    touch(Ended, {});
    EXPECT_EQ(take(), "a+ ax a+ ax ");
}

TEST_F(Input, AButtonFiresOnlyWhenItsFirstFingerLiftsOnIt) {
    addButton(scene(), {100, 100}, "button");
    drag({100, 100}, {200, 100});
    drag({200, 100}, {100, 100});
    // Finger 1 holds the button, so the tap of another finger does nothing. Its end at 110 is off
    // the centre but within the button's 80 to 120.
    touch(Began, {100, 100}, 1);
    tap({100, 100});
    EXPECT_EQ(take(), "");
    touch(Ended, {110, 110}, 1);
    EXPECT_EQ(take(), "button ");
}

TEST_F(Input, AButtonOutOfServiceNeitherFiresNorSwallows) {
    const std::function<void(MenuItem&)> ways[] = {
        [](MenuItem& item) { item.setEnabled(false); },
        [](MenuItem& item) { item.setVisible(false); },
        [](MenuItem& item) { item.removeFromParent(); },
        [](MenuItem& item) { item.parent()->parent()->setVisible(false); },
        [](MenuItem& item) { static_cast<Menu*>(item.parent())->setEnabled(false); },
    };
    addButton(scene(), {100, 100}, "below");
    for (const auto& retire : ways) {
        // The extra node is for the way that hides the menu's parent: with the menu right on the
        // scene, that would hide the button below too.
        MenuItem* item = addButton(*scene().add(make<Node>()), {100, 100}, "above");
        touch(Began, {100, 100});
        retire(*item);
        // The finger that began on the upper button does not fall to the lower one; the one word
        // heard is from the tap.
        touch(Ended, {100, 100});
        tap({100, 100});
        EXPECT_EQ(take(), "below ") << &retire - ways;
    }
}

// Ten rows of 100 behind a window from y = 100 to 330, each with a button at x = 50.
struct Table : Input, TableSource {
    Table() { table->reload(); }

    int cellCount() const override { return 10; }
    Size cellSize() const override { return {200, 100}; }
    void fillCell(Node& cell, int index) override {
        // A reused cell must come back empty, or the buttons of earlier rows would pile up in it.
        EXPECT_TRUE(cell.children().empty());
        cells.insert(&cell);
        addButton(cell, {50, 55}, format("button%d", index));
    }
    void cellTouched(int index) override { heard += format("cell%d ", index); }

    std::set<Node*> cells;
    TableView* table = scene().addAt(TableView::create(*this, {200, 230}), {0, 100});
};

TEST_F(Table, ATapPressesButADragOverAButtonScrolls) {
    // Unscrolled, row 1 covers y from 130 to 230 and its button is centred on 185. A move of 3
    // still counts as a tap; one of 100 scrolls by as much and fires nothing.
    drag({50, 185}, {50, 188});
    EXPECT_EQ(take(), "cell1 button1 ");
    drag({50, 185}, {50, 285});
    EXPECT_EQ(take(), "");
    EXPECT_EQ(table->scroll(), 100);
    tap({150, 185});
    EXPECT_EQ(take(), "cell2 ");
}

TEST_F(Table, TheClippedPartOfAButtonCannotBePressed) {
    // The button of row 2 spans y from 65 to 105 and the window starts at 100, so 95 is on the
    // button but outside the window, and 103 is in both.
    tap({50, 95});
    EXPECT_EQ(take(), "");
    tap({50, 103});
    EXPECT_EQ(take(), "cell2 button2 ");
}

TEST_F(Table, AFlungListGlidesToItsEndOnAFewReusedCells) {
    touch(Began, {150, 110});
    for (const float y : {170, 230, 290, 350}) {
        touch(Moved, {150, y});
        step();
    }
    touch(Ended, {150, 350});
    step(120);
    EXPECT_EQ(table->scroll(), 1000 - 230);
    // A window of 230 touches at most four rows of 100 at once. At the end of the list row 9 fills
    // y from 100 to 200, with its button at 155.
    EXPECT_LE(cells.size(), 4u);
    tap({50, 155});
    EXPECT_EQ(take(), "cell9 button9 ");
}

}  // namespace
}  // namespace engine
