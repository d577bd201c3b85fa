// The small services that the whole game shares.
#include <gmock/gmock.h>

#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"
#include "core/HelperFunction.h"
#include "core/LocalVaribles.h"
#include "core/MyStringUtils.h"
#include "core/StoredKeys.h"
#include "core/Toast.h"
#include "engine/render/FrameCache.h"
#include "support/FrontEnd.h"

using namespace engine;
using namespace testing;

namespace {

// Registrations with a target and those without are separate kinds, and each removal takes away
// one registration only.
TEST(EventBus, RemovesTheOldestRegistrationOfTheKindThatIsAskedFor) {
    Game game;
    GlobalNotificationCenter& bus = *GlobalNotificationCenter::getInstance();
    const Handle<Node> one = make<Node>(), other = make<Node>();
    std::string heard;
    const auto say = [&](char letter) { return [&, letter](const Event&) { heard += letter; }; };
    bus.addListenerWithTarget("roar", say('a'), other.get());
    bus.addListenerWithTarget("roar", say('b'), one.get());
    bus.addListener("roar", say('c'));
    bus.addListener("roar", say('d'));
    bus.addListenerWithTarget("roar", say('e'), one.get());

    // Takes away c, the older of the two without a target. The next call takes b and leaves e; the
    // one after names an event nobody listens to and changes nothing.
    bus.removeListener("roar");
    bus.removeListenerByTarget("roar", one.get());
    bus.removeListenerByTarget("growl", other.get());
    bus.postEvent("roar");
    EXPECT_THAT(heard, UnorderedElementsAre('a', 'd', 'e'));
}

TEST(Cache, AnUnsetKeyIsLoggedAndReadsAsNothing) {
    // There is no Game in this test, so it needs its own watch on the log.
    LogWatch log;
    LocalVaribles cache;
    EXPECT_EQ(cache.getInt("a number"), 0);
    EXPECT_FALSE(cache.getBool("a flag"));
    EXPECT_THAT(cache.getValueVector("a list"), IsEmpty());
    EXPECT_EQ(log.takeErrors("never set"), 3);
}

TEST(Sheets, ASetReplacesWhateverWasLoadedAndAnUnknownOneStillCallsBack) {
    Game game;
    int calls = 0;
    HELPER_FUNCITON_4_GAME::loadingPlist(LOADING_SHOP, [&] {
        ++calls;
        EXPECT_TRUE(frames().contains("task_get_text.png")) << "of the set's last sheet";
        // This picture belongs to the menu, whose sheets were loaded before; it must be gone.
        EXPECT_FALSE(frames().contains("start_game.png"));
    });
    // The callback has to run even for an unknown set, or a caller waiting for it would never go
    // on.
    HELPER_FUNCITON_4_GAME::loadingPlist(LOADING_PLIST_SCENE{9}, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(game.log.takeErrors("Assert failed: 没有找到要加载Plist"), 1);
}

TEST(Sound, TheSwitchEventsStoreTheSwitchAndBringTheLastTrackBack) {
    Game game;
    events().dispatch(EventName::kMusicSwitch, "close");
    // Only "open" switches on; any other word switches off.
    events().dispatch(EventName::kEffectSwitch, "anything else");
    events().dispatch(EventName::kPlayMusic, kGameMusicRequest);
    play_effect(btn_click_effect);
    EXPECT_EQ(game.speaker.music, "");
    EXPECT_THAT(game.speaker.effects, IsEmpty());

    events().dispatch(EventName::kMusicSwitch, "open");
    // The game music requested while the switch was off is not remembered. What comes back is the
    // last track that really played.
    EXPECT_EQ(game.speaker.music, menu_music);
    EXPECT_EQ(game.stored(StoredKey::kMusic), 1);
}

TEST(Toasts, LetTouchesThroughAndRemoveThemselves) {
    constexpr char kSliding[] = "img/task/task_complete_sprite.png";
    Game game;
    settleMenu(game);
    Toast::show(Toast::kRewardClaimed);
    Toast::show(kSliding, Toast::SHOW_SLIDE);
    // The sliding toast starts wholly beyond the left edge of the screen.
    EXPECT_LT(game.find(kSliding)->bounds().right(), 0);
    game.tap("help_button.png");
    EXPECT_TRUE(game.shows("img/entry/help.png"));

    game.wait(1.2f);
    EXPECT_FLOAT_EQ(game.find(kSliding)->bounds().left(), -5);
    // By now 2.6 seconds have passed, and both kinds must have removed themselves.
    game.wait(1.4f);
    EXPECT_THAT(game.all<Toast>(), IsEmpty());
}

TEST(Pausing, FreezesAWholeTreeUntilItIsResumed) {
    Game game;
    Node* root = director().runningScene()->add(make<Node>());
    Node* leaf = root->add(make<Node>())->add(make<Node>());
    // The action runs two levels below the root, so it stops only if the pause reaches the whole
    // tree. It takes 0.1 seconds and would be finished after the first wait.
    leaf->run(moveTo(0.1f, {10, 0}));
    GameHelper::handleGameStatePauseOrResume(root, GameHelper::GAME_STATE_PAUSE);
    game.wait(0.2f);
    EXPECT_EQ(leaf->x(), 0);
    GameHelper::handleGameStatePauseOrResume(root, GameHelper::GAME_STATE_RESUME);
    game.wait(0.2f);
    EXPECT_EQ(leaf->x(), 10);
}

TEST(Split, AppendsEveryPieceEmptyOnesIncluded) {
    std::vector<std::string> pieces;
    // The last separator also ends a piece, so this gives "300", "", "50" and "". The empty text
    // adds one empty piece, and without separators the text stays whole. Nothing clears the list
    // between calls.
    MyStringUtils::split("300,,50;", ",;", pieces);
    MyStringUtils::split("", ",", pieces);
    MyStringUtils::split("a,b", "", pieces);
    EXPECT_THAT(pieces, ElementsAre("300", "", "50", "", "", "a,b"));
}

}  // namespace
