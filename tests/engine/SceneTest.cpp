/*
 * Checks how scenes draw their nodes and run actions, timers, fades and events, by stepping a
 * stage and then comparing a written diary, a count or a screenshot with what is expected.
 * Witnesses and callbacks write into one shared string, so its text shows the order as well as the
 * events. The numbers rest on sixty steps to a second.
 */
#include <gmock/gmock.h>

#include "Pixels.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
namespace {

// Writes what happens to it into a shared diary.
struct Witness : Scene {
    Witness(std::string& book, const std::string& name) : diary(book) { setName(name); }
    ~Witness() override { note("freed"); }

    void note(const char* event) { diary += name() + ":" + event + " "; }
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }

    std::string& diary;
};

struct Ticker : Node {
    explicit Ticker(std::function<void()> callback = [] {}) : onTick(std::move(callback)) {}
    // The count goes up after the callback, so a callback that reads ticks sees the number of
    // earlier ticks.
    void tick(float) {
        onTick();
        ++ticks;
    }

    std::function<void()> onTick;
    int ticks = 0;
};

// A base and not a member of the fixture: members are destroyed before bases, and bases in reverse
// order, so this string outlives the Stage, whose scenes may still note "freed" in it.
struct Diary {
    std::string diary;
};

struct Scenes : testing::Test, Diary, Stage {
    Handle<Witness> witness(const std::string& name) { return make<Witness>(diary, name); }
};

TEST_F(Scenes, ChildrenAreDrawnByZOrderThenInOrderOfAdding) {
    scene().add(make<ColorLayer>(kRed), 1);
    Node* later = scene().add(make<ColorLayer>(kGreen), 1);
    scene().add(make<ColorLayer>(kBlue), 0);
    EXPECT_EQ(Screenshot().at(0, 0), kGreen);
    later->setVisible(false);
    EXPECT_EQ(Screenshot().at(0, 0), kRed);
}

TEST_F(Scenes, ANodeIsPlacedByItsAnchorThroughAMirroredParent) {
    Node* parent = scene().addAt(make<Node>(), {100, 0});
    parent->setScaleX(-2);
    Node* child = parent->addAt(make<Node>(), {10, 10}, anchors::kBottom);
    child->setSize({4, 6});
    // In its parent the child spans x 8 to 12. The point 77 is (100 - 77) / 2 = 11.5 there, and 75
    // is 12.5. At scale 0 the child shrinks to the point 80, 10, and even that is not covered.
    EXPECT_EQ(child->bounds(), (Rect{8, 10, 4, 6}));
    EXPECT_TRUE(child->covers({77, 15}));
    EXPECT_FALSE(child->covers({75, 15}));
    child->setScale(0);
    EXPECT_FALSE(child->covers({80, 10}));
}

TEST_F(Scenes, AnActionThatRemovesItsParentFinishesItsCallbackAndNothingMore) {
    Witness* parent = scene().add(witness("parent"));
    Witness* child = parent->add(witness("child"));
    diary.clear();
    child->run(sequence(call([=] {
                            parent->removeFromParent();
                            child->note("alive");
                        }),
                        call([=] { child->note("next"); })));
    // Once the parent has left, neither this action nor the rest of the child's sequence may run,
    // yet both nodes must live until the running callback returns, as it still writes through
    // child.
    parent->run(call([=] { parent->note("own"); }));
    step();
    EXPECT_EQ(diary, "parent:exit child:exit child:alive parent:freed child:freed ");
}

TEST_F(Scenes, AnEndedActionMayHoldTheLastHandleToABusyNode) {
    auto unused = witness("unused");
    unused->run(delay(1));
    scene().run(call([held = std::move(unused)] {}));
    scene().run(delay(1));
    step();
    EXPECT_EQ(diary, "unused:freed ");
}

TEST_F(Scenes, ActionsAndTimersWaitForTheStageFreezeInAPauseAndEndOnLeaving) {
    const auto node = make<Ticker>();
    node->run(moveTo(1, {60, 0}));
    node->every<&Ticker::tick>(0.1f);
    step(10);
    scene().add(node);
    step(9);
    node->setPaused(true);
    step(10);
    node->setPaused(false);
    step(9);
    node->removeFromParent();
    scene().add(node);
    step(10);
    // Eighteen steps count, 9 before the pause and 9 after it: x is 18, and the ticks fall on
    // steps 6, 12 and 18.
    EXPECT_NEAR(node->x(), 18, 1e-3);
    EXPECT_EQ(node->ticks, 3);
}

TEST_F(Scenes, NestedActionsCarryLeftOverTimeAndEndExactlyOnTarget) {
    Node* node = scene().add(make<Node>());
    int rounds = 0;
    // Each delay lasts 1.5 steps, so ten rounds fit into 15 steps only if left-over time goes into
    // the next round. The jump takes 30 more: halfway, y is 7 / 2 + 40 = 43.5.
    node->run(sequence(repeat(10, sequence(delay(0.025f), call([&] { ++rounds; }))),
                       together(jumpTo(0.5f, {33, 7}, 40, 1), scaleTo(0.1f, 2, elasticOut(0.3f))),
                       call([&] { diary += "done"; })));
    step(15);
    EXPECT_EQ(rounds, 10);
    step(15);
    EXPECT_NEAR(node->y(), 43.5f, 0.01f);
    step(14);
    EXPECT_EQ(diary, "");
    step();
    EXPECT_EQ(diary, "done");
    EXPECT_EQ(node->position(), (Vec2{33, 7}));
    EXPECT_EQ(node->scale(), (Vec2{2, 2}));
}

TEST_F(Scenes, ATagStopsOnlyItsOwnActionEvenFromInside) {
    int stopped = 0, other = 0;
    scene().run(forever(call([&] {
                    if (++stopped == 2) scene().stopAction(7);
                })),
                7);
    scene().run(forever(call([&] { ++other; })));
    step(5);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(other, 5);
}

TEST_F(Scenes, TimersRunInOrderOfSettingAndMayRemoveOrResetEachOther) {
    Ticker* victim = scene().add(make<Ticker>([&] { diary += "victim "; }));
    // The pointer is captured by reference because it is not set until add returns. The timer set
    // anew from inside queues behind the victim's, so the second step runs them the other way
    // round.
    Ticker* again = scene().add(make<Ticker>([&] {
        diary += "again ";
        if (again->ticks == 0) again->once<&Ticker::tick>(0);
        if (again->ticks == 1) scene().removeChildren();
    }));
    again->once<&Ticker::tick>(0);
    victim->everyFrame<&Ticker::tick>();
    victim->everyFrame<&Ticker::tick>();
    step(5);
    EXPECT_EQ(diary, "again victim victim again ");
}

TEST_F(Scenes, AReplacementWaitsUntilTheStepIsOver) {
    director().runScene(witness("old"));
    scene().run(call([&] { director().replaceScene(witness("new")); }));
    scene().run(call([&] { diary += scene().name() + ":runs "; }));
    step();
    EXPECT_EQ(diary, "old:enter old:runs old:exit new:enter old:freed ");
}

TEST_F(Scenes, AFadeChangesScenesInTheDarkAndTakesNoInput) {
    int keys = 0;
    const auto next = witness("new");
    for (Node* each : std::array<Node*, 2>{&scene(), next.get()}) {
        each->add(make<ColorLayer>(colors::kWhite));
        each->listen(KeyListener{[&](int) { ++keys; }});
    }
    director().replaceScene(next, 1);
    for (int i = 1; i <= 60; ++i) {
        director().releaseKey(kBackKey);
        step();
        ASSERT_EQ(next->isOnStage(), i >= 30) << i;
        // At step 15 the old scene is down to 15 * 255 / 30 = 127, at 30 the screen is black, and
        // at 60 the new scene is at 255.
        if (i % 15 == 0) {
            EXPECT_NEAR(Screenshot().at(0, 0).r, std::abs(i - 30) * 255 / 30, 2) << i;
        }
    }
    director().releaseKey(kBackKey);
    // Both scenes count keys, so a count of 1 means that the sixty sent during the fade reached
    // neither.
    EXPECT_EQ(keys, 1);
}

TEST_F(Scenes, AskingAgainDuringAFadeDoesNotPutItOff) {
    for (int i = 0; i < 30; ++i) {
        director().replaceScene(witness("new"), 1);
        step();
    }
    EXPECT_EQ(scene().name(), "new");
}

TEST_F(Scenes, AnEventListenerMayRemoveAndAddListeners) {
    std::vector<EventDispatcher::ListenerId> ids;
    // A listener removed during a dispatch is skipped in it, and one added waits for the next. The
    // last dispatch carries no data, and the listener that is left reads none.
    ids.push_back(events().listen("paid", [&](const Event& event) {
        for (const auto id : ids) events().remove(id);
        events().listen("paid", [&](const Event&) { diary += "added "; });
        diary += *event.dataAs<std::string>();
    }));
    ids.push_back(events().listen("paid", [&](const Event&) { diary += "removed "; }));
    const std::string data = "first ";
    events().dispatch("paid", &data);
    events().dispatch("other");
    events().dispatch("paid");
    EXPECT_EQ(diary, "first added ");
}

}  // namespace
}  // namespace engine
