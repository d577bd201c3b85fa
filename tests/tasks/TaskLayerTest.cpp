/*
 * Drives the task list as a player does: ships a table of tasks, launches a game on it, opens the
 * list from the menu or the shop and taps claim buttons. The outcome is read from the gold and
 * bullets held, from the pictures on the screen and from the stored table. Rows must be shipped
 * before the launch that loads them, so the fixture starts with its game not launched. Several
 * tests fill the disk, lock or damage the table, or crowd the touches, to show that a reward is
 * not paid twice.
 */
#include "tasks/TaskLayer.h"

#include <gmock/gmock.h>

#include <climits>

#include "actors/RoleDataManager.h"
#include "engine/storage/Database.h"
#include "support/Disk.h"
#include "support/FrontEnd.h"
#include "tasks/TaskManager.h"

using namespace engine;
using namespace testing;

namespace {

constexpr char kClaim[] = "task_get_text.png", kAchievementsTab[] = "unselect_task_top.png";

TestTask claimable(int rewardType, const std::string& reward) {
    return {.rewardType = rewardType, .reward = reward, .state = ROW_CLAIMABLE};
}

class TaskListTest : public Test {
protected:
    // Leaves the achievements tab open; the list itself opens on the daily one. Ids follow the
    // order of the rows, starting from 1, and the queries below rely on that.
    void openAchievements(const std::vector<TestTask>& rows) {
        shipTasks(game, rows);
        game.launch();
        settleMenu(game);
        game.tap("entry_task_img.png");
        game.tap(kAchievementsTab);
    }
    Vec2 claimButton(int row) const { return Game::centreOf(*game.findAll(kClaim).at(row)); }
    // Slot 0 holds the gold and slot 1 + gun that gun's bullets, the order in which the expected
    // arrays are written.
    std::array<int, 5> goldAndBullets() const {
        std::array<int, 5> held{game.gold()};
        for (const WEAPON_TYPE gun : kAllGuns) held[1 + gun] = game.bullets(gun);
        return held;
    }

    Game game{Game::NotLaunched{}};
};

TEST_F(TaskListTest, EachKindOfRewardGrantsWhatItSays) {
    // The amount is a string because one kind can hold two numbers: "300,50" is 300 gold and 50
    // bullets for each gun, while "40" alone leaves the bullets at 0.
    const struct {
        int type;
        const char *amount, *text;
        std::array<int, 5> gain;
    } cases[] = {
        {REWARD_GOLD, "300", "金币X300", {300, 0, 0, 0, 0}},
        {REWARD_SHOUQIANG_BULLET, "11", "子弹X11", {0, 11, 0, 0, 0}},
        {REWARD_JIGUANQIANG_BULLET, "14", "子弹X14", {0, 0, 0, 0, 14}},
        {REWARD_ALL_BULLET, "20", "所有枪子弹X20", {0, 20, 20, 20, 20}},
        {REWARD_BULLET_AND_GOLD, "300,50", "金币X300 所有枪子弹X50", {300, 50, 50, 50, 50}},
        {REWARD_BULLET_AND_GOLD, "40", "金币X40 所有枪子弹X0", {40, 0, 0, 0, 0}},
    };
    std::vector<TestTask> rows;
    for (const auto& reward : cases) rows.push_back(claimable(reward.type, reward.amount));
    openAchievements(rows);

    for (const auto& reward : cases) {
        SCOPED_TRACE(reward.text);
        EXPECT_THAT(game.texts(), Contains(reward.text));
        std::array<int, 5> expected = goldAndBullets();
        std::ranges::transform(expected, reward.gain, expected.begin(), std::plus());
        // A claimed row loses its button, so the next case is again at index 0. The wait is needed
        // because a second claim right after the first is refused.
        game.tap(claimButton(0));
        game.wait(0.5f);
        EXPECT_EQ(goldAndBullets(), expected);
    }
}

TEST_F(TaskListTest, AnUnknownKindOfRewardIsMarkedClaimedAndPaysNothing) {
    openAchievements({claimable(99, "500")});
    EXPECT_TRUE(game.shows("remind.png"));
    const std::array<int, 5> before = goldAndBullets();
    game.tap(claimButton(0));
    EXPECT_EQ(game.log.takeErrors("unknown kind 99"), 1);
    EXPECT_EQ(goldAndBullets(), before);
    EXPECT_FALSE(game.shows("rewarded_success.png"));
    EXPECT_TRUE(game.shows("task_compltet_text.png"));
    // A claimable row has iscan set; claiming must set isget and clear iscan, even when nothing
    // was paid, or the row would be offered again.
    EXPECT_EQ(askTaskTable(game, "select isget and not iscan from taskinfo where id=1"), 1);
    game.tap("close_button.png");
    EXPECT_FALSE(game.shows("remind.png"));
}

TEST_F(TaskListTest, ACopiedRowIsClaimedWithItsOriginal) {
    openAchievements(
        {{DAILY, TASK_IN_HOUSE, 0, 1, REWARD_GOLD, "300"}, claimable(REWARD_GOLD, "20")});
    game.shutDown();
    askTaskTable(game, "update taskinfo set iscan=1");
    // Doubles the table from 2 rows to 4, so that each tab holds two claimable rows with the same
    // id. One tap must clear both buttons and pay once, which makes 300 + 20 in the end.
    askTaskTable(game, "insert into taskinfo select * from taskinfo");
    game.launch();
    settleMenu(game);
    game.tap("entry_task_img.png");
    for (const char* tab : {"select_every_task_top.png", kAchievementsTab}) {
        game.tap(tab);
        ASSERT_THAT(game.findAll(kClaim), SizeIs(2)) << tab;
        game.tap(claimButton(0));
        game.wait(0.5f);
        EXPECT_THAT(game.findAll(kClaim), IsEmpty()) << tab;
    }
    EXPECT_EQ(game.gold(), 320);
    EXPECT_FALSE(TaskManager::getInstance()->getIsTaskComplete());
    EXPECT_EQ(askTaskTable(game, "select count(*) from taskinfo where isget"), 4);
}

// Ids are meant to be unique; only a damaged or hand-edited file gives a daily row a copy among
// the achievements. The copy still shows, but whichever is claimed first pays, and once.
TEST_F(TaskListTest, ADailyRowCopiedIntoTheAchievementsPaysOnce) {
    constexpr char kDailyTab[] = "unselect_every_task_top.png";  // as it shows while closed
    const auto open = [&](const char* tab) {
        // The picture shows only while the tab is closed, so a tab that is already open is left
        // alone, as when both claims come from the achievements.
        if (game.shows(tab)) game.tap(tab);
    };
    const struct {
        const char* name;
        std::array<const char*, 2> claims;  // the tab of each
    } cases[] = {
        {"DailyFirst", {kDailyTab, kAchievementsTab}},
        // Whichever tab it comes from, the first claim marks the daily row.
        {"AchievementFirst", {kAchievementsTab, kAchievementsTab}},
    };
    for (const auto& [name, claims] : cases) {
        SCOPED_TRACE(name);
        game.shutDown();
        // Both cases share one fixture, so the second must not find the gold and claims of the
        // first.
        for (const auto& file : std::filesystem::directory_iterator(game.saves.path())) {
            std::filesystem::remove_all(file);
        }
        openAchievements({{DAILY, TASK_IN_HOUSE, 0, 1, REWARD_GOLD, "300"}});
        game.shutDown();
        askTaskTable(game, "update taskinfo set iscan=1");
        // The copy keeps the id but takes 0 in the second column, which puts it among the
        // achievements.
        askTaskTable(game,
                     "insert into taskinfo select id, 0, type, additionaltype, now, total, "
                     "rewardtype, rewardnum, isget, iscan, name from taskinfo");
        game.launch();
        settleMenu(game);
        const int gold = game.gold();
        game.tap("entry_task_img.png");
        for (const char* tab : claims) {
            open(tab);
            ASSERT_THAT(game.findAll(kClaim), SizeIs(1)) << tab;
            game.tap(claimButton(0));
            game.wait(0.5f);
            // Holds after both claims: the first pays 300, and the second, on the row that still
            // shows a button, adds nothing.
            EXPECT_EQ(game.gold(), gold + 300);
        }
        EXPECT_EQ(game.log.takeErrors("claimed for nothing"), 1);

        // The first launch must leave both rows marked as claimed, and the second shows that they
        // stay so.
        for (int launch = 0; launch < 2; ++launch) {
            game.launch();
            settleMenu(game);
            EXPECT_EQ(askTaskTable(game, "select count(*) from taskinfo where iscan or not isget"),
                      0);
            game.tap("entry_task_img.png");
            for (const char* tab : {kDailyTab, kAchievementsTab}) {
                open(tab);
                EXPECT_THAT(game.findAll(kClaim), IsEmpty()) << tab;
            }
            EXPECT_EQ(game.gold(), gold + 300);
        }
    }
}

TEST_F(TaskListTest, RewardsOfAbsurdSizeKeepTheGoldInRange) {
    // The claims follow one another, each starting from the gold that the last one left. Adding
    // 300 at the limit changes nothing, the huge negative reward stops at 0, and the next 300 then
    // counts in full.
    const struct {
        const char* amount;
        int gold;
    } cases[] = {{"2147483000", kMostGold},
                 {"300", kMostGold},
                 {"-2147483648", 0},
                 {"300", 300},
                 {"-90000", 0}};
    std::vector<TestTask> rows;
    for (const auto& reward : cases) rows.push_back(claimable(REWARD_GOLD, reward.amount));
    openAchievements(rows);
    for (const auto& reward : cases) {
        SCOPED_TRACE(reward.amount);
        game.tap(claimButton(0));
        game.wait(0.5f);
        EXPECT_EQ(game.gold(), reward.gold);
        if (reward.gold == kMostGold) {
            game.launch();  // which would log a gold beyond its limit
            EXPECT_EQ(game.gold(), kMostGold);
            settleMenu(game);
            game.tap("entry_task_img.png");
            game.tap(kAchievementsTab);
        }
    }
}

TEST_F(TaskListTest, AClaimThatCannotBeStoredPaysNothingAndWaits) {
    openAchievements({claimable(REWARD_BULLET_AND_GOLD, "300,50")});
    const std::array<int, 5> before = goldAndBullets();
    {
        // The disk is full only inside these braces, so the second attempt can succeed.
        const FullDisk full;
        game.tap(claimButton(0));
    }
    EXPECT_EQ(game.log.takeErrors("cannot save to"), 1);
    EXPECT_EQ(game.log.takeErrors("could not be stored"), 1);
    EXPECT_EQ(goldAndBullets(), before);
    EXPECT_FALSE(game.shows("rewarded_success.png"));
    EXPECT_EQ(askTaskTable(game, "select iscan from taskinfo where id=1"), 1);

    game.wait(1);
    game.tap(claimButton(0));
    // The first gun already held 200 bullets, so 50 more make 250; the others start from none.
    EXPECT_THAT(goldAndBullets(), ElementsAre(300, 250, 50, 50, 50));
    EXPECT_TRUE(game.shows("rewarded_success.png"));
}

TEST_F(TaskListTest, AClaimWhileTheTaskDatabaseIsLockedIsPaidOnceAndMarkedLater) {
    openAchievements({claimable(REWARD_GOLD, "300"), claimable(REWARD_GOLD, "20")});
    {
        Database other(game.saves.path() / kTaskDatabase);
        // The exclusive transaction keeps the game from writing to the table until this connection
        // closes at the end of the block.
        ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE"));
        game.tap(claimButton(0));
        EXPECT_GT(game.log.takeErrors(kTaskDatabase), 0);
    }
    EXPECT_EQ(game.gold(), 300);
    // Paid but not yet marked: the gold does not wait for the task table. The next launch has to
    // mark the row, and must not pay for it again.
    EXPECT_EQ(askTaskTable(game, "select isget from taskinfo where id=1"), 0);

    game.launch();
    EXPECT_EQ(askTaskTable(game, "select isget and not iscan from taskinfo where id=1"), 1);
    game.launch();
    settleMenu(game);
    game.tap("entry_task_img.png");
    game.tap(kAchievementsTab);
    EXPECT_THAT(game.findAll(kClaim), SizeIs(1)) << "only the row of 20 is left";
    game.tap(claimButton(0));
    EXPECT_EQ(game.gold(), 320);
}

TEST(TaskList, FreeBulletsStayBetweenNoneAndTheCap) {
    // The cap of 999 limits what a reward adds but takes nothing away: 990 + 50 stops at 999,
    // while 1200 stays 1200. A negative reward subtracts, so 200 - 50 gives 150, and it stops at
    // 0.
    const struct {
        const char* amount;
        int held, after;
    } cases[] = {{"50", 990, 999}, {"50", 1200, 1200}, {"-500", 200, 0}, {"-50", 200, 150}};
    for (const auto& reward : cases) {
        SCOPED_TRACE(reward.amount);
        Game player{Game::NotLaunched{}};
        shipTasks(player, {claimable(REWARD_SHOUQIANG_BULLET, reward.amount)});
        player.launch(Save().gun(WEAPON_SHOUQIANG, reward.held));
        settleMenu(player);
        player.tap("entry_task_img.png");
        player.tap(kAchievementsTab);
        player.tap(kClaim);
        EXPECT_EQ(player.bullets(WEAPON_SHOUQIANG), reward.after);
    }
}

TEST_F(TaskListTest, AClaimIsStoredAtOnceAndReachesTheMenuBelow) {
    openAchievements({claimable(REWARD_GOLD, "300"), {}});
    EXPECT_TRUE(game.shows("remind.png"));
    game.tap("task_not_compltet_text.png");
    EXPECT_EQ(game.gold(), 0);

    game.tap(kClaim);
    // Asked without any wait after the tap, so the claim has to be in the table already.
    EXPECT_EQ(askTaskTable(game, "select isget and not iscan from taskinfo where id=1"), 1);
    EXPECT_TRUE(game.shows("rewarded_success.png"));
    EXPECT_TRUE(game.shows("task_compltet_text.png"));
    game.tap("close_button.png");
    EXPECT_FALSE(game.topmost<TaskLayer>());
    EXPECT_FALSE(game.shows("remind.png"));
    EXPECT_THAT(game.texts(), ElementsAre("300"));
}

TEST_F(TaskListTest, WhatIsClaimedInTheShopOutlastsTheShop) {
    shipTasks(game, {claimable(REWARD_BULLET_AND_GOLD, "300,50")});
    game.launch(Save());
    game.enterShop();
    for (const char* picture :
         {"entry_task_img.png", kAchievementsTab, kClaim, "close_button.png"}) {
        game.tap(picture);
    }
    EXPECT_FALSE(game.shows("remind.png"));
    EXPECT_THAT(game.texts(), IsSupersetOf({"300", "250"}));

    // This fails if the claim reached only the labels of the shop and not the save.
    game.launch();
    EXPECT_THAT(goldAndBullets(), ElementsAre(300, 250, 50, 50, 50));
    EXPECT_FALSE(TaskManager::getInstance()->getIsTaskComplete());
}

TEST_F(TaskListTest, ADoubleTapClaimsOneRewardThoughTheNextMovesUnderTheFinger) {
    openAchievements({claimable(REWARD_GOLD, "300"), claimable(REWARD_GOLD, "20")});
    const Vec2 button = claimButton(0);
    game.tap(button);
    game.wait(0.2f);
    // Begins 0.2 seconds after the claim, with the second row now under the finger, and ends when
    // a new tap would be accepted. A press begun too early must stay without effect, however late
    // it is released.
    game.touch(TouchPhase::Began, button);
    game.wait(0.5f);
    game.touch(TouchPhase::Ended, button);
    EXPECT_EQ(game.gold(), 300);

    game.tap(button);
    EXPECT_EQ(game.gold(), 320);
}

TEST_F(TaskListTest, SeveralFingersClaimOneReward) {
    openAchievements({claimable(REWARD_GOLD, "300"), claimable(REWARD_GOLD, "20")});
    // Two fingers on the first row and one on the second, sent together: neither 600 nor 320 may
    // come of it.
    const Touches fingers{{0, claimButton(0)}, {1, claimButton(0)}, {2, claimButton(1)}};
    director().touch(TouchPhase::Began, fingers);
    director().touch(TouchPhase::Ended, fingers);
    EXPECT_EQ(game.gold(), 300);
}

TEST_F(TaskListTest, ADragFromAClaimButtonScrollsToTheLastRowAndClaimsNothing) {
    std::vector<TestTask> rows(12);
    rows[0] = claimable(REWARD_GOLD, "300");
    openAchievements(rows);
    EXPECT_THAT(game.texts(), Not(Contains("task 12")));

    const Vec2 button = claimButton(0);
    game.touch(TouchPhase::Began, button);
    // So long a drag must bring the list to rest at its last row, and the release then ends the
    // scroll instead of counting as a tap.
    game.touch(TouchPhase::Moved, button + Vec2{0, 2000});
    game.touch(TouchPhase::Ended, button + Vec2{0, 2000});
    EXPECT_THAT(game.texts(), AllOf(Contains("task 12"), Not(Contains("task 1"))));
    EXPECT_EQ(game.gold(), 0);
}

TEST_F(TaskListTest, TheDailyTabShowsProgressAndTimeOnline) {
    openAchievements({{DAILY, TASK_IN_HOUSE, 0, 8}, {DAILY, TASK_ONLINE_TIME, 0, 3600}});
    TaskManager::getInstance()->setInHouse();
    // The 125 calls stand for 125 seconds, shown as 2:5 without a padding zero, while the goal of
    // 3600 is shown as 60:00.
    for (int second = 0; second < 125; ++second) TaskManager::getInstance()->startOnlineTime();
    game.tap("unselect_every_task_top.png");
    EXPECT_THAT(game.texts(), IsSupersetOf({"1/", "8", "2:5/", "60:00"}));
}

}  // namespace
