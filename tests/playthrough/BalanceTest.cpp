// What the maps' lengths, the wave sizes, the animations' lengths and the task rewards add up to.
// A failure here after a change to one of those means that the game has become harder or easier.
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "core/StoredKeys.h"
#include "support/Player.h"

using namespace testing;

namespace {

constexpr int kFirstLaunches = 20;  // for the newcomer's first hour

// The runs that the curve is measured over: a few in a test run, 20 or so when measured by hand.
int curveRuns() {
    const char* wanted = std::getenv("FANGTRAIL_CURVE_RUNS");
    return wanted ? std::atoi(wanted) : 3;
}

// Up to the end of the level, including its special level if it has one. He fights with the guns
// that his gold buys; a player who does not pay stops at his first death.
std::vector<Player::Outcome> playFromFirstLaunch(int hour, Player::Skill skill, int lastLevel,
                                                 bool isPaying) {
    Game game{Game::NotLaunched{}};
    game.clock.sleep(std::chrono::hours(hour));
    game.launch();
    Player player(game, Player::Tactics::Fight, skill, hour + 1);
    if (isPaying) player.payToGoOn();
    player.leaveMenu();
    std::vector<Player::Outcome> outcomes;
    while (game.stored(StoredKey::kLevel) <= lastLevel && !Test::HasFatalFailure()) {
        outcomes.push_back(player.playLevel());
        if (!outcomes.back().isCleared) break;
        player.visitShop();
    }
    if (!isPaying) {
        EXPECT_THAT(game.activity.calls, Not(Contains(StartsWith("pay("))));
    }
    return outcomes;
}

// 1, 2, 3, 4, 5, 5 again as a special level, 6, ...
struct Stage {
    int level;
    bool isSpecial;
};
Stage stage(int index) {
    const int round = index / 6, place = index % 6;
    return {round * 5 + std::min(place, 4) + 1, place == 5};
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
    for (int map = 0; map < Game::kNormalMaps; ++map) {
        SCOPED_TRACE(map);
        Game game{Save()};
        Player runner(game, Player::Tactics::Run);
        game.enterLevelOnMap(map);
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

// The slower player has a slower eye and hand than the fighter, and misses now and then.
TEST(Balance, ANewcomerLearnsOnLevelOneAndMostClearTheFirstFive) {
    int clearedFirst = 0, clearedFive = 0;
    for (int hour = 0; hour < kFirstLaunches; ++hour) {
        const std::vector<Player::Outcome> outcomes =
            playFromFirstLaunch(hour, Player::kCasual, 5, false);
        clearedFirst += outcomes.front().isCleared;
        clearedFive += outcomes.size() == 6 && outcomes.back().isCleared;
    }
    std::cout << "Of " << kFirstLaunches << " first launches the newcomer cleared level 1 in "
              << clearedFirst << ", and levels 1 to 5 in " << clearedFive << "\n";
    EXPECT_EQ(clearedFirst, kFirstLaunches);
    EXPECT_GE(clearedFive, kFirstLaunches - 2);
}

// Paying to go on after a death, so that every level is measured. A special level is a game of its
// own, and is not held to the curve.
class Curve : public TestWithParam<std::pair<const char*, Player::Skill>> {};
INSTANTIATE_TEST_SUITE_P(Balance, Curve,
                         Values(std::pair{"fighter", Player::kPractised},
                                std::pair{"newcomer", Player::kCasual}),
                         [](const auto& player) { return std::string(player.param.first); });

TEST_P(Curve, NoLevelTakesTwiceAsLongAsTheOneBefore) {
    constexpr int kLastLevel = 15, kStages = kLastLevel + kLastLevel / 5;
    const int runs = curveRuns();
    std::vector<float> seconds(kStages);
    std::vector<int> deaths(kStages);
    for (int run = 0; run < runs; ++run) {
        const auto outcomes = playFromFirstLaunch(run, GetParam().second, kLastLevel, true);
        ASSERT_EQ(outcomes.size(), kStages);
        for (int i = 0; i < kStages; ++i) {
            seconds[i] += outcomes[i].seconds / runs;
            deaths[i] += outcomes[i].deaths;
        }
    }

    std::cout << GetParam().first << " over " << runs << " runs: level, seconds, deaths\n";
    for (int i = 0; i < kStages; ++i) {
        std::cout << stage(i).level << (stage(i).isSpecial ? " special" : "") << "\t"
                  << static_cast<int>(seconds[i]) << "\t" << deaths[i] << "\n";
    }
    for (int i = 1, before = 0; i < kStages; ++i) {
        if (stage(i).isSpecial) continue;
        EXPECT_LE(seconds[i], 2 * seconds[before]) << "level " << stage(i).level;
        before = i;
    }
}
