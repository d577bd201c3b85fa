// The rules that make each mode's dinosaurs.
#include <gmock/gmock.h>

#include <set>

#include "actors/NormalModeDinoCreator.h"
#include "actors/SpecialModeDinoCreator.h"
#include "core/GameHelper.h"
#include "support/Stage.h"

using namespace testing;

namespace {

using ByKind = std::array<int, 3>;
// The order sets the columns of every ByKind row below. The mix test also indexes a row with the
// kind itself, so each enumerator's value has to equal its place here.
constexpr DINO_TYPE kKinds[] = {DINO_BAOLONG, DINO_SULONG, DINO_BAWANGLONG};

// The pointer names a member of the base class, so one helper reads blood or bite from the creator
// of each mode. Load a level first, since the results depend on it.
ByKind byKind(const DinoCreator& creator, int (DinoCreator::*value)(DINO_TYPE) const) {
    return {(creator.*value)(kKinds[0]), (creator.*value)(kKinds[1]), (creator.*value)(kKinds[2])};
}

// The creators read their level file, their random draws and their log through the stage, so each
// test starts with a known file and moves time itself.
class DinoCreators : public Test {
protected:
    // Every level up to 50 has waves as large as its number.
    DinoCreators() {
        // Builds one JSON array by hand: the first row opens it with a bracket, later rows start
        // with a comma, and the write adds the closing bracket. Level 51 and up have no row, so
        // their wave sizes have to come from the creator.
        std::string rows;
        for (int level = 1; level <= 50; ++level) {
            const std::string number = std::to_string(level);
            rows += (level == 1 ? "[" : ",");
            rows += R"({"levelID": )" + number + R"(, "oneWaveDinoNum": )" + number + "}";
        }
        stage.assets.write("data/level.json", rows + "]");
    }
    // Before the engine goes; there is no GameApp here to do it.
    ~DinoCreators() override { GameHelper::purge(); }

    // A draw changes with the second.
    template <class Draw>
    auto outcomesOf(Draw draw, int seconds = 100) {
        // A multiset keeps repeats and sorts them, so the same result gives both a tally for each
        // outcome and the smallest and largest draw.
        std::multiset<decltype(draw())> outcomes;
        for (int second = 0; second < seconds; ++second) {
            // The clock moves before each draw, because draws within one second would repeat the
            // same outcome.
            stage.clock.sleep(std::chrono::seconds(1));
            outcomes.insert(draw());
        }
        return outcomes;
    }

    template <class Draw>
    auto rangeOf(Draw draw) {
        // Needs at least one draw, as the ends of an empty set can't be read. The tests compare
        // both ends exactly, so the default hundred draws have to reach the lowest and the highest
        // value.
        const auto outcomes = outcomesOf(draw);
        return std::pair{*outcomes.begin(), *outcomes.rbegin()};
    }

    // Declared before the creator, so it is built first and destroyed last.
    Stage stage;
    NormalModeDinoCreator normal;
};

TEST_F(DinoCreators, NormalLevelsGrowTougherAndFaster) {
    // Blood rises by 20 a level: 190 at level 3 becomes 190 + 27 * 20 = 730 at level 30. The
    // second kind has 30 more than the first and the third 450 more. Rows 50 and 51 stand on
    // either side of the end of the level file, where the wave drops from 50 to 9.
    const struct {
        int level, wave;
        ByKind blood;
        std::pair<float, float> inWave, betweenWaves;
    } levels[] = {
        {3, 3, {190, 220, 640}, {0.7f, 0.7f}, {1.8f, 1.8f}},
        {4, 4, {210, 240, 660}, {0.4f, 0.5f}, {1.1f, 1.3f}},
        {30, 30, {730, 760, 1180}, {0.3f, 0.4f}, {0.7f, 0.9f}},
        {50, 50, {1130, 1160, 1580}, {0.3f, 0.3f}, {0.5f, 0.5f}},
        {51, 9, {1150, 1180, 1600}, {0.3f, 0.3f}, {0.5f, 0.5f}},
        {101, 10, {2150, 2180, 2600}, {0.3f, 0.3f}, {0.5f, 0.5f}},
    };
    for (const auto& [level, wave, blood, inWave, betweenWaves] : levels) {
        SCOPED_TRACE(level);
        normal.load(level);
        EXPECT_EQ(normal.getOneWaveDinoNumsByLevel(), wave);
        EXPECT_EQ(byKind(normal, &DinoCreator::getDinoBloodNum), blood);
        // Bites do not grow with the level in this mode.
        EXPECT_EQ(byKind(normal, &DinoCreator::getDinoAttackForce), (ByKind{15, 20, 30}));
        EXPECT_EQ(rangeOf([&] { return normal.getDurationOfInOneWave(); }), inWave);
        EXPECT_EQ(rangeOf([&] { return normal.getDurationOfBetweenWaves(); }), betweenWaves);
    }
}

TEST_F(DinoCreators, SpecialLevelsFollowTheirCurves) {
    // Fighting modes add 50 blood to the gold mode's first two kinds and 300 to the third: 250,
    // 250, 300 becomes 300, 300, 600 at level 5. Wave sizes differ between them at level 10 alone.
    // Bites are 2 apart up to level 55, then 5 apart at 60 and 10 at 105.
    const struct {
        int level, goldWave, fightWave;
        ByKind bites, goldBlood, fightBlood;
    } levels[] = {
        {5, 3, 3, {24, 26, 28}, {250, 250, 300}, {300, 300, 600}},
        {10, 4, 3, {25, 27, 29}, {300, 300, 350}, {350, 350, 650}},
        {20, 5, 5, {26, 28, 30}, {350, 350, 400}, {400, 400, 700}},
        {50, 11, 11, {32, 34, 36}, {650, 650, 700}, {700, 700, 1000}},
        {55, 15, 15, {33, 35, 37}, {700, 700, 750}, {750, 750, 1050}},
        {60, 15, 15, {35, 40, 45}, {720, 720, 770}, {770, 770, 1070}},
        {105, 20, 20, {40, 50, 60}, {1000, 1000, 1050}, {1050, 1050, 1350}},
    };
    GoldModeDinoCreator gold;
    HuntGameModeDinoCreator hunt;
    SurvielModeDionCreator survival;
    for (const auto& row : levels) {
        SCOPED_TRACE(row.level);
        // Hunt and survival share one set of expectations, so a change to either curve alone fails
        // here. Their waves do not follow the fixture's file, which would give 5 at level 5 rather
        // than 3.
        for (DinoCreator* creator : std::array<DinoCreator*, 3>{&gold, &hunt, &survival}) {
            const bool isGold = creator == &gold;
            creator->load(row.level);
            EXPECT_EQ(creator->getOneWaveDinoNumsByLevel(), isGold ? row.goldWave : row.fightWave);
            EXPECT_EQ(byKind(*creator, &DinoCreator::getDinoAttackForce), row.bites);
            EXPECT_EQ(byKind(*creator, &DinoCreator::getDinoBloodNum),
                      isGold ? row.goldBlood : row.fightBlood);
        }
    }
}

TEST_F(DinoCreators, TheMixOfKindsAndTheirGoldRiseWithTheLevel) {
    const struct {
        int level;
        ByKind percent;
        int bonus;
    } levels[] = {
        {5, {100, 0, 0}, 0},    {6, {70, 30, 0}, 3},   {15, {55, 30, 15}, 3},
        {16, {50, 30, 20}, 6},  {30, {45, 35, 20}, 9}, {40, {40, 35, 25}, 12},
        {50, {35, 35, 30}, 15}, {51, {0, 0, 100}, 25},
    };
    // Gold for each kind before the level's bonus, both ends included. At level 6 the first kind
    // pays 10 + 3 to 13 + 3, so 13 to 16.
    constexpr std::pair<int, int> kGold[] = {{10, 13}, {13, 16}, {14, 18}};
    for (const auto& [level, percent, bonus] : levels) {
        SCOPED_TRACE(level);
        normal.load(level);
        const auto kinds = outcomesOf([&] { return normal.getDinoType(); }, 2000);
        for (const DINO_TYPE kind : kKinds) {
            // Of 2000 draws, 20 make one percent: 1400 of a kind is 70. A share of zero gets no
            // tolerance, so a single dinosaur of a kind that is not due yet fails the test.
            EXPECT_NEAR(kinds.count(kind) / 20.0, percent[kind], percent[kind] == 0 ? 0 : 2.5);
            EXPECT_THAT(rangeOf([&] { return normal.getDinoDeadGold(kind); }),
                        Pair(kGold[kind].first + bonus, kGold[kind].second + bonus));
        }
    }
}

TEST_F(DinoCreators, EveryFourthComesFromTheLeftAndATyrantNeverJumps) {
    std::string sides;
    // The creator counts its own calls, so the fourth and eighth of nine come from the left. The
    // fixture's creator is new for each test, which makes the count start from zero.
    for (int dino = 0; dino < 9; ++dino) sides += normal.getDinoShowInScreenType() ? 'R' : 'L';
    EXPECT_EQ(sides, "RRRLRRRLR");

    for (const DINO_TYPE kind : kKinds) {
        const auto entries = outcomesOf([&] { return normal.getDinoShowType(kind); });
        // A hundred draws make the count a percentage. For the first two kinds, 35 to 65 jumps are
        // accepted.
        EXPECT_NEAR(entries.count(DINO_JUMPS_IN), kind == DINO_BAWANGLONG ? 0 : 50, 15);
    }
}

TEST_F(DinoCreators, BadLevelDataIsLoggedAndGivesWavesOfThree) {
    const auto expectFallback = [&] {
        // Another level is loaded in between, so that the 3 is worked out again for each file and
        // not left over from the case before.
        normal.load(60);
        normal.load(7);
        EXPECT_EQ(normal.getOneWaveDinoNumsByLevel(), 3);
        // The text means "cannot be empty". One such error is expected from the two loads
        // together.
        EXPECT_EQ(stage.log.takeErrors("不可能为空"), 1);
    };
    // In turn: cut off in the middle, an object where an array belongs, no row for level 7, a row
    // for level 7 without a wave size after two useless entries, and a wave size that is text.
    for (const char* file :
         {R"([{"levelID": 7, "oneWa)", R"({"levelID": 7, "oneWaveDinoNum": 5})",
          R"([{"levelID": 8, "oneWaveDinoNum": 5}])", R"([4, {}, {"levelID": 7}])",
          R"([{"levelID": 7, "oneWaveDinoNum": "many"}])"}) {
        SCOPED_TRACE(file);
        stage.assets.write("data/level.json", file);
        expectFallback();
    }
    remove(stage.assets.path() / "data/level.json");
    expectFallback();
    // A file that is missing is also logged by name. Those errors are taken out of the log here
    // without counting them.
    stage.log.takeErrors("level.json");
}

}  // namespace
