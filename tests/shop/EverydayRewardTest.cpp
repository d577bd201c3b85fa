/*
 * Launches a whole game on a prepared save or clock, takes the daily reward with the pay button
 * and reads back what was paid and stored. The stored day names the reward that is paid next, so
 * it moves on when the button is used and not when the dialog opens. The calendar date is a
 * separate matter: it decides whether a launch opens the dialog at all.
 */
#include "shop/EverydayReward.h"

#include "actors/RoleDataManager.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextLabel.h"
#include "shop/Shopping.h"
#include "tasks/TaskManager.h"

namespace {

TEST(EverydayReward, EachDayPaysItsRewardOnceUnderTwoFingers) {
    const struct {
        int day, gold, bullets, cell;
    } kDays[] = {{1, 50, 0, 1}, {2, 0, 80, 2}, {6, 300, 0, 6}, {9, 500, 0, 7}};
    // Day 9 is shown in cell 7 yet leaves 10 in the store, so the counter runs on past the cells.
    for (const auto [day, gold, bullets, cell] : kDays) {
        SCOPED_TRACE(day);
        Game game(Save().gun(WEAPON_SHOUQIANG, 990));
        engine::settings().setInt(StoredKey::kDailyRewardDay, day);
        game.wait(1.5f);

        const engine::Sprite* today = game.find("everyday_selected.png");
        ASSERT_TRUE(today);
        EXPECT_EQ(today->childOfType<engine::TextLabel>()->text(),
                  "第" + std::to_string(cell) + "天");
        // The comparison counts as 1 or 0: one label reads 80 on days 1 and 2, none on days 6 and
        // 9.
        EXPECT_EQ(std::ranges::count(game.texts(), "80"), day <= 2) << "past amounts are hidden";

        // Both fingers are down before either lifts, so the second lift follows a payment already
        // made.
        Finger first(game, kPayButton, 1), second(game, kPayButton, 2);
        first.lift();
        second.lift();
        EXPECT_EQ(game.gold(), gold);
        EXPECT_EQ(game.bullets(WEAPON_SHOUQIANG), 990 + bullets);
        EXPECT_EQ(game.stored(StoredKey::kDailyRewardDay), day + 1);
        EXPECT_FALSE(game.topmost<EverydayReward>());
        EXPECT_TRUE(game.shows("rewarded_success.png"));

        game.launch();
        game.wait(1);
        EXPECT_FALSE(game.topmost<EverydayReward>());
    }
}

TEST(EverydayReward, AClockSetBackPaysNothingUntilTheNextRealDay) {
    // The date has to be set before the first launch, which already looks at it.
    Game game(Game::NotLaunched{});
    const auto launchOn = [&](int day) {
        game.clock.setDate(2026, 3, day);
        game.launch();
        game.wait(1.5f);
        return game.topmost<EverydayReward>() != nullptr;
    };
    ASSERT_TRUE(launchOn(15));
    game.tap(kPayButton);
    const int gold = game.gold();
    const int drawn = game.stored(TaskManager::kDailyIdKeys[0]);
    for (const int day : {14, 15, 14}) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(launchOn(day));
        EXPECT_EQ(game.gold(), gold);
        EXPECT_EQ(game.stored(StoredKey::kDailyRewardDay), 2);
        EXPECT_EQ(game.stored(TaskManager::kDailyIdKeys[0]), drawn);
    }
    EXPECT_TRUE(launchOn(16));
    EXPECT_EQ(game.stored(StoredKey::kDailyRewardDay), 2) << "the streak goes on from the 15th";
}

TEST(EverydayReward, ADayBelowRangeIsTheFirstDay) {
    for (const int day : {0, -6}) {
        SCOPED_TRACE(day);
        Game game(Save().set(StoredKey::kDailyRewardDay, day));
        EXPECT_EQ(game.log.takeErrors(StoredKey::kDailyRewardDay), 1);
        game.tap(kPayButton);
        EXPECT_EQ(game.gold(), 50);
        EXPECT_EQ(game.stored(StoredKey::kDailyRewardDay), 2);
    }
}

TEST(EverydayReward, PaysNoGoldBeyondTheLimit) {
    // The first day pays 50, of which only 10 fit under the limit.
    Game game(Save().gold(kMostGold - 10));
    game.tap(kPayButton);
    EXPECT_EQ(game.gold(), kMostGold);
    game.launch();  // which would log a gold beyond its limit
    EXPECT_EQ(game.gold(), kMostGold);
}

}  // namespace
