/*
 * Drives whole games into pauses and deaths and checks that play stands still exactly as long as
 * something holds it. The pause panel and the dialogs hold the scene independently, so closing one
 * must not release what the other still holds. The death tests follow one chain: the fall, a spare
 * life or the revival offer, a warning, a second offer and the end of the game. Leaving at some
 * point of that chain must settle the death once, with the life, gold and level read back from the
 * store.
 */
#include "actors/Role.h"
#include "engine/ui/ProgressBar.h"
#include "frontend/EntryScene.h"
#include "level/Play.h"
#include "shop/Shopping.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr char kWarning[] = "life_content.png", kResumeButton[] = "back_text.png";

// Gives false if the menu has not come up when the wait runs out, so callers have to check the
// result.
bool reachesMenu(Game& game) {
    return game.waitUntil([&] { return game.topmost<EntryScene>() != nullptr; });
}

// Both calls come without a step between them, so no frame is played while the game is in the
// background.
void leaveAndReturn(Game& game) {
    game.instance().enterBackground();
    game.instance().enterForeground();
}

// Back opens the pause panel, whose menu button is then tapped. The wait matters to callers that
// read the store next, since they do so from the menu.
void leaveByTheMenu(Game& game) {
    game.pressBack();
    game.tap("menu_text.png");
    EXPECT_TRUE(reachesMenu(game));
}

TEST(Pause, EveryWayInFreezesPlayAndEveryWayOutResumesIt) {
    using Step = std::function<void(Game&)>;
    const Step pauseButton = [](Game& game) { game.tap("game_pause.png"); };
    const Step resumeButton = [](Game& game) { game.tap(kResumeButton); };
    const Step backKey = &Game::pressBack;

    // The braces are needed: with round ones, Game game(Save()) would declare a function.
    Game game{Save()};
    game.enterLevel();
    // The first pair is spelled out to fix the element type as two Steps; the braced pairs after
    // it could not be deduced alone. The game is shared by the three rounds, so each must end with
    // play running again.
    for (const auto& [pause, resume] : {std::pair{pauseButton, backKey},
                                        {backKey, resumeButton},
                                        {leaveAndReturn, resumeButton}}) {
        game.hold(Game::Control::Right);
        game.step(5);
        pause(game);
        // Read after the pause, so the five steps walked before it don't count. The arrow is still
        // held during the wait and let go only under the panel; if that release were lost, the
        // hunter would walk on after resuming and x would differ.
        const float x = game.role()->x();
        game.wait(1);
        EXPECT_TRUE(game.shows(kPausePanel));
        EXPECT_FALSE(isPlaying(game));

        game.release(Game::Control::Right);
        resume(game);
        game.step(5);
        EXPECT_FALSE(game.shows(kPausePanel));
        EXPECT_TRUE(isPlaying(game));
        EXPECT_EQ(game.role()->x(), x) << "the arrow was let go meanwhile";
    }
}

TEST(Pause, TheBoardHoldsTheTitleTheSwitchesAndBothBonesOnEveryScreen) {
    // The shapes run from 4:3 (853 by 640) over 16:9 (960 by 540) to the wide 20:9 (960 by 432),
    // as a board placed for one of them could run off another.
    for (const engine::Size screen : {engine::Size{960, 540}, {960, 432}, {853, 640}}) {
        SCOPED_TRACE(testing::PrintToString(screen.width) + "x" + std::to_string(screen.height));
        Game game(Save(), screen);
        game.enterLevel();
        game.pressBack();
        const engine::Sprite* board = game.find("img/game/pause_board.png");
        ASSERT_TRUE(board);
        const engine::Rect held = board->bounds();
        EXPECT_TRUE(engine::Rect::of(screen).encloses(held));
        for (const char* part : {"menu_text.png", "back_text.png", "music_text.png",
                                 "music_effect_text.png", "open_text.png"}) {
            // A picture may be on the board more than once, as open_text.png is with two switches,
            // so all its sprites are measured. Each one's own rectangle is carried into world
            // coordinates, to be compared with the board's.
            for (const engine::Sprite* sprite : game.findAll(part)) {
                EXPECT_TRUE(
                    held.encloses(sprite->toWorld().apply(engine::Rect::of(sprite->size()))))
                    << part;
            }
        }
        // The title sits on its upper edge.
        const engine::Rect title = game.find(kPausePanel)->bounds();
        // Heights grow upwards: the board's top lies between the title's bottom and top, so the
        // title straddles the edge.
        EXPECT_GT(held.top(), title.bottom());
        EXPECT_LT(held.top(), title.top());
    }
}

TEST(Pause, ThePanelSwitchesTheMusicAndLeadsToTheMenu) {
    Game game{Save()};
    game.enterLevel();
    game.pressBack();
    // Both switches show the same picture while they are on; the first found is the music's. Once
    // it is off, close_text.png is on the panel only there, and a tap by name is enough.
    game.tap(Game::centreOf(*game.findAll("open_text.png").front()));
    EXPECT_EQ(game.stored(StoredKey::kMusic), 0);
    EXPECT_EQ(game.speaker.music, "");
    game.tap("close_text.png");
    EXPECT_THAT(game.speaker.music, testing::HasSubstr("game"));
    game.tap("menu_text.png");
    EXPECT_TRUE(reachesMenu(game));
}

TEST(Pause, ComingBackOpensNoPanelOverAnOfferOrInTheShop) {
    Game game{Save()};
    game.enterLevel();
    // The offer already holds play, so coming back has nothing to pause.
    game.tap(kBulletButton);
    leaveAndReturn(game);
    EXPECT_FALSE(game.shows(kPausePanel));
    game.enterShop();
    leaveAndReturn(game);
    EXPECT_FALSE(game.shows(kPausePanel));
}

TEST(Pause, PlayWaitsForBothThePanelAndTheDialog) {
    Game game(Save().gun(WEAPON_SHOUQIANG, 0));
    game.enterLevel();
    // With no bullets left, pressing the gun opens the ammunition pack instead of firing.
    game.press(Game::Control::Gun);
    // The first back opens the panel over the pack and the second closes it. The pack must keep
    // its own hold on play.
    game.pressBack();
    game.pressBack();
    EXPECT_FALSE(isPlaying(game)) << "the pack is still open";

    game.tap(kPayButton);
    // The panel is opened between the tap on the pay button and the answer, so the payment
    // succeeds beneath it. That ends the pack's hold but not the panel's.
    game.pressBack();
    game.answerPayment(true);
    game.wait(3);
    EXPECT_FALSE(isPlaying(game)) << "the panel is still up";
    game.tap(kResumeButton);
    EXPECT_TRUE(isPlaying(game));
    EXPECT_TRUE(game.shows("unlimited.png"));
}

TEST(Pause, TheShopGoesOnAfterThePanelWasToggledOverOneOfItsOffers) {
    Game game{Save()};
    game.enterShop();
    // A new game has no gold, so tapping the shotgun opens the gold dialog; the other picture
    // opens the small gift.
    for (const char* opener : {"shop_penzi.png", "xiaolibao_img.png"}) {
        game.tap(opener);
        game.pressBack();
        game.pressBack();
        // The count is copied before the loop, because closing a dialog lowers the shared counter
        // while the loop runs.
        for (int open = openDialogs(); open > 0; --open) game.tap(kCloseButton);
        EXPECT_TRUE(isPlaying(game)) << opener;
    }
}

TEST(Pause, ThePanelTakesEveryTouchThatLandsOnIt) {
    Game game{Save()};
    game.enterLevel();
    game.tap(kGoldButton);
    game.pressBack();
    for (const char* beneath : {kCloseButton, kPayButton}) {
        // The taps go to the places where the covered buttons lie. A tap that got through would
        // change the count of two dialogs, the gold dialog and the pack on top of it, or start a
        // payment.
        game.tap(Game::centreOf(*game.find(beneath)));
        EXPECT_EQ(openDialogs(), 2) << beneath;
    }
    EXPECT_THAT(game.activity.calls, testing::Not(Contains(testing::StartsWith("pay"))));
    game.tap(kResumeButton);
    game.tap(kCloseButton);
    game.tap(kCloseButton);
    EXPECT_TRUE(isPlaying(game));
}

TEST(Pause, NothingStopsACompletedLevelFromAdvancing) {
    for (const auto& [name, pause] :
         {std::pair<const char*, std::function<void(Game&)>>{"BackKey", &Game::pressBack},
          {"ComingBack", leaveAndReturn}}) {
        SCOPED_TRACE(name);
        Game game(Save().level(3));
        game.enterLevel();
        // Placing him at the exit's left edge completes the level without walking there.
        game.role()->setX(play::exitOf(game).left());
        ASSERT_TRUE(game.waitUntil([&] { return game.scene()->isGameCompleted(); }));
        pause(game);
        // One step gives a panel the chance to appear before its absence is checked.
        game.step();
        EXPECT_FALSE(game.shows(kPausePanel));
        EXPECT_TRUE(play::waitForNextScene(game));
        EXPECT_EQ(game.stored(StoredKey::kLevel), 4);
        EXPECT_THAT(game.activity.calls, Contains("endGameLevel(3)"));
    }
}

TEST(Pause, TheFirstLevelsOpenWithTheBulletOffer) {
    // The third stored entry is the last that brings the offer. For 4 the check passes only after
    // the whole wait of 5 has gone by without it.
    for (const auto& [entries, isOffered] : {std::pair{3, true}, {4, false}}) {
        Game game(Save().set(StoredKey::kSceneEntries, entries));
        game.enterLevel();
        EXPECT_EQ(game.waitUntil([&] { return game.shows("week_gift_title.png"); }, 5), isOffered);
    }
}

TEST(Death, ASpareLifeIsSpentWithoutAnOffer) {
    // With one point of blood the next hit kills, and the single spare life must bring him back at
    // 100.
    Game game(Save().blood(1).lives(1));
    game.enterLevel();
    ASSERT_TRUE(game.waitUntil([&] { return game.stored(StoredKey::kLives) == 0; }, 60));
    EXPECT_FALSE(game.role()->getIsDead());
    EXPECT_EQ(game.stored(StoredKey::kBlood), 100);
    EXPECT_TRUE(isPlaying(game));
}

// Back and the panel's menu while he falls, closing the game, killing it: his death stands.
TEST(Death, AGameLeftWhileHeFallsSpendsALifeOrEndsAsTheDeathLayerWould) {
    const std::pair<const char*, std::function<void(Game&)>> ways[] = {
        {"ByTheMenu", leaveByTheMenu},
        {"ByClosing", [](Game& game) { game.launch(); }},
        {"ByKilling", play::relaunchAfterKill},
    };
    for (const auto& [way, leave] : ways) {
        for (const int lives : {0, 2}) {
            SCOPED_TRACE(std::string(way) + " with lives " + std::to_string(lives));
            Game game(Save().gold(1001).level(3).lives(lives));
            game.enterLevel();
            play::killHunter(game);
            // One step starts the fall but does not reach the offer, so the leaving itself has to
            // settle the death.
            game.step();
            leave(game);

            const bool isOver = lives == 0;
            // The flag serves as the number of calls: one if the game is over, none if a life was
            // spent.
            EXPECT_THAT(game.activity.calls, Contains("failGameLevelRecord(3)").Times(isOver));
            // A lost game keeps half the gold, rounded down: 1001 becomes 500. The odd amount
            // shows the rounding.
            EXPECT_EQ(game.gold(), isOver ? 500 : 1001);
            EXPECT_EQ(game.stored(StoredKey::kLevel), isOver ? 1 : 3);
            EXPECT_EQ(game.stored(StoredKey::kLives), isOver ? 0 : 1);

            game.enterLevel();
            EXPECT_EQ(game.role()->getRoleCurrentBlood(), 100);
            EXPECT_EQ(game.topmost<engine::ProgressBar>()->percentage(), 100);
            // A hit of 30 from 100 must not kill. A death left unsettled would show here as a
            // second life taken.
            game.role()->getDamaged(30, FACE_LEFT);
            EXPECT_FALSE(game.role()->getIsDead());
            EXPECT_EQ(game.stored(StoredKey::kLives), isOver ? 0 : 1) << "charged once";
        }
    }
}

TEST(Death, LeavingTheOffersWithoutRevivingEndsTheGameOnce) {
    const struct {
        const char* over;
        std::vector<const char*> refusals;
        std::function<void(Game&)> leave;
    } cases[] = {
        {"TheOffer", {}, leaveByTheMenu},
        {"TheWarning", {kCloseButton}, leaveByTheMenu},
        {"TheDeathLayer", {kCloseButton, "ok_text.png", kCloseButton}, leaveByTheMenu},
        {"TheOfferByClosing", {}, [](Game& game) { game.launch(); }},
        {"TheWarningByKilling", {kCloseButton}, play::relaunchAfterKill},
    };
    for (const auto& [over, refusals, leave] : cases) {
        SCOPED_TRACE(over);
        Game game(Save().gold(1001).level(3));
        game.enterLevel();
        play::killHunter(game);
        loseLastLife(game);
        for (const char* button : refusals) game.tap(button);
        leave(game);
        // The wait leaves time for a second ending, which would record the failure twice or halve
        // the 500 again.
        game.wait(5);
        EXPECT_THAT(game.activity.calls, Contains("failGameLevelRecord(3)").Times(1));
        EXPECT_EQ(game.gold(), 500);
        EXPECT_EQ(game.stored(StoredKey::kLevel), 1);
        EXPECT_EQ(game.stored(StoredKey::kLives), 0);
        EXPECT_FALSE(game.shows("resume_game.png"));
    }
}

TEST(Death, ARevivalBoughtBeforeLeavingStillSavesHim) {
    for (const auto leave : {leaveByTheMenu, play::relaunchAfterKill}) {
        Game game(Save().gold(1001).level(3));
        game.enterLevel();
        play::killHunter(game);
        loseLastLife(game);
        payAndSucceed(game);
        // No step is played after the payment, so the revival must already be stored when the game
        // is left or killed.
        leave(game);
        EXPECT_THAT(game.activity.calls, Not(Contains("failGameLevelRecord(3)")));
        EXPECT_EQ(game.gold(), 1001);
        EXPECT_EQ(game.stored(StoredKey::kLevel), 3);
        EXPECT_EQ(game.stored(StoredKey::kLives), 1);
        EXPECT_EQ(game.stored(StoredKey::kBlood), 100);
    }
}

TEST(Death, TheSecondOfferRevivesWithOneLifeThoughTheLastGameWasQuitAtTheOffer) {
    // A stored count of -1 is what a game quit at the offer leaves behind. The display shows it as
    // 0, and the revival must still end at 1.
    Game game(Save().blood(1).lives(-1));
    game.enterLevel();
    loseLastLife(game);
    EXPECT_THAT(game.texts(), Contains(":0"));
    game.tap(kCloseButton);
    game.tap("ok_text.png");
    payAndSucceed(game);

    EXPECT_EQ(game.stored(StoredKey::kLives), 1);
    EXPECT_THAT(game.texts(), Contains(":1"));
    EXPECT_FALSE(game.role()->getIsDead());
    EXPECT_FALSE(game.shows(kWarning));
    EXPECT_TRUE(isPlaying(game));
}

TEST(Death, RefusingTwiceEndsTheGameAndThePanelNeverRestartsPlay) {
    Game game(Save().blood(1).gold(1001).level(3));
    game.enterLevel();
    loseLastLife(game);
    for (const char* button : {kCloseButton, "ok_text.png", kCloseButton}) {
        game.tap(button);
        // Opening and closing the panel after every refusal must not start play while an offer,
        // the warning or the death layer is up.
        game.pressBack();
        game.pressBack();
        EXPECT_FALSE(isPlaying(game));
    }
    EXPECT_TRUE(reachesMenu(game));
    EXPECT_THAT(game.activity.calls, Contains("failGameLevelRecord(3)").Times(1));
    EXPECT_EQ(game.gold(), 500);
    EXPECT_EQ(game.stored(StoredKey::kLevel), 1);
    EXPECT_EQ(game.stored(StoredKey::kLives), 0);
}

}  // namespace
