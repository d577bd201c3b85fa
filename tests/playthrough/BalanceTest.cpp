// What the maps' lengths, the wave sizes, the animations' lengths and the task rewards add up to.
// A failure here after a change to one of those means that the game has become harder or easier.
#include <gmock/gmock.h>

#include "core/Random.h"
#include "core/StoredKeys.h"
#include "support/Player.h"

using namespace testing;

namespace {

constexpr int kMaps = 4;

// The map is drawn from the current second.
void enterLevelOnMap(Game& game, int map) {
    while (Random::draw(kMaps) != map) game.clock.sleep(std::chrono::seconds(1));
    game.enterLevel();
}

}  // namespace

// The hour decides the daily tasks, the maps, the gifts and every dinosaur.
class FirstLaunchAtHour : public TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Balance, FirstLaunchAtHour, Values(1, 2, 3));

TEST_P(FirstLaunchAtHour, AFighterClearsFiveLevelsOnEarnedGoldInAMinuteOrTwoEach) {
    Game game{Game::NotLaunched{}};
    game.clock.sleep(std::chrono::hours(GetParam()));
    game.launch();
    Player player(game);
    player.leaveMenu();
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const Player::Outcome outcome = player.playLevel();
        ASSERT_TRUE(outcome.isCleared);
        EXPECT_THAT(outcome.seconds, AllOf(Gt(45), Lt(130)));
        ASSERT_NO_FATAL_FAILURE(player.visitShop());
    }
    EXPECT_TRUE(game.stored(keys_of(WEAPON_CHONGFENGQIANG).owned)) << "for the special level";
}

TEST(Balance, HoldingTheRightArrowIsFatalByLevelTwo) {
    for (int map = 0; map < kMaps; ++map) {
        SCOPED_TRACE(map);
        Game game{Save()};
        Player runner(game, Player::Tactics::Run);
        enterLevelOnMap(game, map);
        if (runner.playLevel().isCleared) {
            runner.visitShop();
            EXPECT_FALSE(runner.playLevel().isCleared);
        }
        EXPECT_LE(game.stored(StoredKey::kBlood), 0);
    }
}

TEST(Balance, LevelOneForgivesSlowThumbsAndAnEmptyGun) {
    const struct {
        const char* name;
        Player::Tactics tactics;
        Player::Skill skill;
    } cases[] = {{"slow thumbs", Player::Tactics::Fight, Player::kCasual},
                 {"the hook alone", Player::Tactics::HookOnly, Player::kPractised}};
    for (const auto& [name, tactics, skill] : cases) {
        Game game{Save()};
        game.enterLevel();
        EXPECT_TRUE(Player(game, tactics, skill).playLevel().isCleared) << name;
    }
}

// With no more bullets than come with the gun and its achievement.
TEST(Balance, EachKindOfSpecialLevelCanBeWonWithANewSubmachineGun) {
    for (const SPECIAL_LEVEL_PATTEN kind : {SPECIAL_HUNT, SPECIAL_SURVIVE, SPECIAL_GOLD}) {
        SCOPED_TRACE(kind);
        Game game(Save().level(5).gun(WEAPON_CHONGFENGQIANG, 380));
        game.enterSpecialLevel(kind);
        const Player::Outcome outcome =
            Player(game, Player::Tactics::Fight, Player::kCasual).playLevel();
        EXPECT_TRUE(outcome.isCleared);
        EXPECT_GT(outcome.goldEarned, 0);
        EXPECT_TRUE(game.waitUntil([&] { return game.stored(StoredKey::kLevel) == 6; }));
    }
}
