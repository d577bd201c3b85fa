// FANGTRAIL_MONKEY_SEED and FANGTRAIL_MONKEY_FRAMES set the seed and the length of each outing: to
// repeat a failure, or to shake the game for longer than CI does.

#include "monkey/Monkey.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "core/StoredKeys.h"

namespace {

// Used when FANGTRAIL_MONKEY_FRAMES is not set. It is a lower bound for a game without failures,
// since the last bout is played to its end.
constexpr long kFrames = 8000;
// An outing that has missed a sight goes back for it, so that a change to the game's timing does
// not fail it.
constexpr int kMostExtraVisits = 80, kExtraVisitFrames = 1000;

// The sights must be spelled as sightsOf() returns them: a class name, a kind of play such as
// "hunt level", "house", or "end of " before a kind of play. A misspelled one is never seen, and
// costs all the extra visits before the test fails.
struct Outing {
    const char* name;
    int platform;
    Monkey::Start start;
    std::set<std::string> sights;
};

// GoogleTest finds this by the type of its argument, and then shows a failing parameter by its
// name.
void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.name; }

// With 280 presses, each gun is 20 short of the three-hundredth, which can open a bullet gift when
// it spends the last bullet.
Save veteran(int level) {
    Save save = Save().level(level).gold(4000).lives(2).set(StoredKey::kPlayedGame, 1);
    for (const WEAPON_TYPE gun : {WEAPON_SHOUQIANG, WEAPON_PENZI, WEAPON_CHONGFENGQIANG}) {
        save.gun(gun, 40, 29).set(keys_of(gun).presses, 280).set(keys_of(gun).unlimitedSeconds, 3);
    }
    return save;
}

// The lambda copies `kind` and `level`, because it is kept in kOutings and called again at each
// start from the beginning, long after this function has returned.
Monkey::Start inSpecialLevel(SPECIAL_LEVEL_PATTEN kind, int level) {
    return [=](Game& game) {
        game.launch(veteran(level));
        game.enterSpecialLevel(kind);
    };
}

// Between them, the sights are every scene and layer that the game can open.
const Outing kOutings[] = {
    {"FirstLaunch",
     0,
     [](Game& game) { game.launch(); },
     {"EntryScene", "EverydayReward", "WeeksGiftDialog", "GameSplashScene", "level",
      "BuyBulletDialog", "PauseLayerInGame"}},
    {"Menu",
     2,
     [](Game& game) { game.launch(veteran(4)); },
     {"SettingInEntry", "AboutInEntry", "HelpMeLayer", "TaskLayer", "StartGameDialog",
      "BuyGoldDialog", "GoldGiftDialog", "house"}},
    {"LastLife",
     3,
     [](Game& game) {
         game.launch(Save().level(61).blood(1).gold(750).gun(WEAPON_JIGUANQIANG, 2));
         game.enterLevel();
     },
     {"BulletGiftDialog", "ResurrectionGiftDialog", "LifeTitleDialog", "DeadLayer"}},
    {"Shop",
     1,
     [](Game& game) {
         game.launch(veteran(9).gold(1500).blood(20));
         game.enterShop();
     },
     {"shop", "AllSmallGiftDialog", "TaskLayer", "end of shop"}},
    {"Hunt", 1, inSpecialLevel(SPECIAL_HUNT, 5), {"hunt level"}},
    {"Survival", 7, inSpecialLevel(SPECIAL_SURVIVE, 10), {"survival level"}},
    {"Gold", 1, inSpecialLevel(SPECIAL_GOLD, 105), {"gold level"}},
};

// Only a variable that is not set gives `unset`. One that is empty or does not start with a number
// gives 0, as std::atol does.
long fromEnvironment(const char* name, long unset) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : unset;
}

class MonkeyOuting : public testing::TestWithParam<Outing> {};

TEST_P(MonkeyOuting, BreaksNoRuleAndSeesItsSights) {
    const Outing& outing = GetParam();
    Monkey monkey(fromEnvironment("FANGTRAIL_MONKEY_SEED", 1), outing.start, outing.platform);
    const auto playFor = [&](long frames) {
        // The end counts from the frames already played, so that each call adds its own share.
        const long end = monkey.frame() + frames;
        while (monkey.frame() < end && !monkey.hasFailed()) monkey.playABout();
    };
    std::set<std::string> unseen = outing.sights;
    unseen.insert(Monkey::kProbed);
    // Strikes off what has been seen by now, so `unseen` is only as fresh as the last call.
    const auto hasSeenAll = [&] {
        std::erase_if(unseen, [&](const auto& sight) { return monkey.sights().contains(sight); });
        return unseen.empty();
    };

    playFor(fromEnvironment("FANGTRAIL_MONKEY_FRAMES", kFrames));
    // At 80 visits of 1000 frames, this adds about 80,000 frames at most, and nothing once every
    // sight has been seen.
    for (int i = 0; i < kMostExtraVisits && !monkey.hasFailed() && !hasSeenAll(); ++i) {
        monkey.startOver();
        playFor(kExtraVisitFrames);
    }
    std::cout << monkey.frame() << " frames:";
    for (const auto& [sight, times] : monkey.sights())
        std::cout << ' ' << sight << ' ' << times << ';';
    std::cout << std::endl;
    // hasSeenAll() must run first, since it also brings the list in the message up to date. A
    // monkey that broke a rule stopped early, so its missing sights are not held against it.
    EXPECT_TRUE(hasSeenAll() || monkey.hasFailed())
        << "never saw " << testing::PrintToString(unseen);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyOuting, testing::ValuesIn(kOutings),
                         [](const auto& test) { return test.param.name; });

}  // namespace
