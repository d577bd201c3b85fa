// The whole game as a player meets it, through touches alone.
#include <gmock/gmock.h>

#include "core/StoredKeys.h"
#include "support/Player.h"

using namespace testing;

TEST(Journey, FromTheFirstLaunchToGameOverAndARestart) {
    Game game;
    Player player(game);
    player.leaveMenu();
    EXPECT_EQ(game.gold(), 50) << "the first daily reward";

    // Level 5 comes twice because the stored level stays at 5 until the special level has been
    // cleared as well.
    const struct {
        int level;
        bool isSpecial = false;
    } stages[] = {{1}, {2}, {3}, {4}, {5}, {5, true}};
    for (const auto& [level, isSpecial] : stages) {
        SCOPED_TRACE(level);
        ASSERT_EQ(game.stored(StoredKey::kLevel), level);
        const Player::Outcome outcome = player.playLevel();
        ASSERT_TRUE(outcome.isCleared);
        // He must search at least one house in a normal level and none in the special one.
        EXPECT_EQ(outcome.housesSearched == 0, isSpecial);
        ASSERT_NO_FATAL_FAILURE(player.visitShop());
    }

    // On level 6 he no longer defends himself.
    ASSERT_EQ(game.stored(StoredKey::kLevel), 6);
    // Read before the fatal run, because the restart is expected to leave half of this amount,
    // rounded down: 751 would become 375.
    const int gold = game.gold();
    ASSERT_FALSE(Player(game, Player::Tactics::Run).playLevel().isCleared);
    ASSERT_NO_FATAL_FAILURE(player.declineResurrection());
    EXPECT_THAT(game.activity.calls, Not(Contains(StartsWith("pay("))));

    // Launching the same Game again is the restart: it goes on from what the first launch stored.
    game.launch();
    EXPECT_EQ(game.gold(), gold / 2);
    EXPECT_EQ(game.stored(StoredKey::kLevel), 1);
    EXPECT_EQ(game.stored(StoredKey::kBlood), 100);
    EXPECT_EQ(game.bullets(WEAPON_PENZI), rules_of(WEAPON_PENZI).startBullets);
    // Gives the menu time to bring up a resume button or a daily reward, so that their absence
    // below means something.
    game.wait(2);
    EXPECT_FALSE(game.shows("resume_game.png"));
    EXPECT_FALSE(game.shows("everyday_title.png"));
}

TEST(Journey, ARestartBetweenLevelsResumesWhereHeWas) {
    Game game;
    Player player(game);
    player.leaveMenu();
    ASSERT_TRUE(player.playLevel().isCleared);
    ASSERT_NO_FATAL_FAILURE(player.visitShop());
    // Read once before the restart and once after it, and compared as a whole, so that a change in
    // any of the four values fails the test.
    const auto state = [&] {
        return std::tuple(game.stored(StoredKey::kLevel), game.gold(),
                          game.stored(StoredKey::kBlood), game.bullets(WEAPON_SHOUQIANG));
    };
    const auto before = state();
    EXPECT_EQ(std::get<0>(before), 2);

    game.launch();
    game.wait(2);
    EXPECT_TRUE(game.shows("resume_game.png"));
    EXPECT_FALSE(game.shows("remind.png")) << "his claimed rewards stay claimed";
    player.leaveMenu();
    // The second reading waits until play is on again, so it also covers what the way from the
    // menu into play might change.
    ASSERT_TRUE(game.waitUntil([&] { return game.scene() != nullptr; }));
    EXPECT_EQ(state(), before);
}
