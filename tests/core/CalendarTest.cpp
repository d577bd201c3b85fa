/*
 * Stores the dates of an earlier launch, moves the test clock to another day, runs the two date
 * checks and reads back what they granted. Everything passes through the settings: the checks run
 * on fresh TimerTools objects, so nothing but the stored dates and flags links one day to the
 * next. Each test therefore sets its dates and flags before it checks, and later checks in the
 * same test continue from what earlier ones stored.
 */
#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "core/TimerTools.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "support/Game.h"

using namespace engine;

namespace {

struct Date {
    int year, month, day;
};

class Calendar : public testing::Test {
protected:
    // Each stored date is three separate settings, so all three have to be written together or the
    // date would be a mixture.
    void stamp(const StoredKey::Date& keys, Date date) {
        settings().setInt(keys.year, date.year);
        settings().setInt(keys.month, date.month);
        settings().setInt(keys.day, date.day);
    }
    // The clock has to be set first, as both checks compare the stored dates with today. Both run
    // on each call, so a test of one also exercises the other.
    void checkOn(Date date) {
        game.clock.setDate(date.year, date.month, date.day);
        TimerTools().getSmallGiftCurrTime();
        TimerTools().getEveryDayCurrTime();
    }
    static std::string textOf(Date date) {
        return format("%d-%d-%d", date.year, date.month, date.day);
    }

    Game game;
};

TEST_F(Calendar, TheStreakGoesOnOnlyFromYesterday) {
    // The month ends are the traps: 31 January to 1 February is one day, but 20 January to 1
    // February is not. In 2028, a leap year, 28 February to 1 March skips a day. The same day a
    // year later is new but breaks the streak. A clock one day behind the stored date counts as
    // the same day.
    const struct {
        Date last, today;
        bool isNewDay, keepsStreak;
    } cases[] = {
        {{2026, 3, 14}, {2026, 3, 14}, false, true}, {{2026, 3, 14}, {2026, 3, 15}, true, true},
        {{2026, 3, 14}, {2026, 3, 16}, true, false}, {{2026, 1, 31}, {2026, 2, 1}, true, true},
        {{2026, 1, 20}, {2026, 2, 1}, true, false},  {{2026, 12, 31}, {2027, 1, 1}, true, true},
        {{2028, 2, 28}, {2028, 3, 1}, true, false},  {{2026, 3, 14}, {2027, 3, 14}, true, false},
        {{2026, 3, 14}, {2026, 3, 13}, false, true}, {{2027, 1, 1}, {2026, 12, 31}, false, true},
    };
    for (const auto& [last, today, isNewDay, keepsStreak] : cases) {
        SCOPED_TRACE(textOf(last) + " to " + textOf(today));
        stamp(StoredKey::kLastDay, last);
        // Set to the values that a new day would change, so each flag shows whether the day was
        // taken as new.
        settings().setInt(StoredKey::kDailyRewardDay, 4);
        settings().setBool(StoredKey::kDailyRewardTaken, true);
        settings().setBool(StoredKey::kDrawDailyTasks, false);
        checkOn(today);
        EXPECT_EQ(settings().getBool(StoredKey::kDrawDailyTasks), isNewDay);
        EXPECT_EQ(settings().getBool(StoredKey::kDailyRewardTaken), !isNewDay);
        // The check keeps the streak at 4 or puts it back to 1. It does not raise it.
        EXPECT_EQ(game.stored(StoredKey::kDailyRewardDay), keepsStreak ? 4 : 1);
        // With the clock one day back, from 1 January 2027 to 31 December 2026, the stored year
        // stays 2027. The date is not moved back for so small a step, unlike the full year in the
        // next test.
        EXPECT_EQ(game.stored(StoredKey::kLastDay.year), isNewDay ? today.year : last.year);
    }
}

TEST_F(Calendar, AStampAheadOfTheClockIsMovedBackAndGrantsNothing) {
    // Launched once with the clock a year ahead, then at the true date and the days after.
    stamp(StoredKey::kLastDay, {2027, 3, 14});
    stamp(StoredKey::kLastSmallGift, {2027, 3, 14});
    settings().setInt(StoredKey::kDailyRewardDay, 4);
    settings().setBool(StoredKey::kDailyRewardTaken, true);
    settings().setBool(StoredKey::kDrawDailyTasks, false);
    settings().setBool(StoredKey::kShowSmallGift, false);
    checkOn({2026, 3, 14});
    EXPECT_FALSE(settings().getBool(StoredKey::kDrawDailyTasks));
    EXPECT_TRUE(settings().getBool(StoredKey::kDailyRewardTaken));
    EXPECT_FALSE(settings().getBool(StoredKey::kShowSmallGift));
    // Moved back to today without a grant. Left in 2027, it would hold back new days for a year.
    EXPECT_EQ(game.stored(StoredKey::kLastDay.year), 2026);

    checkOn({2026, 3, 15});
    EXPECT_TRUE(settings().getBool(StoredKey::kDrawDailyTasks));
    EXPECT_FALSE(settings().getBool(StoredKey::kDailyRewardTaken));
    // The day after the corrected date counts as the next one, so the streak survives the wrong
    // clock.
    EXPECT_EQ(game.stored(StoredKey::kDailyRewardDay), 4);
    // Seven days after 14 March. The gift can return now only if its own stored date was moved
    // back as well.
    checkOn({2026, 3, 21});
    EXPECT_TRUE(settings().getBool(StoredKey::kShowSmallGift));
}

TEST_F(Calendar, TheSmallGiftReturnsAfterSevenRealDays) {
    EXPECT_TRUE(game.stored(StoredKey::kShowSmallGift)) << "on the first launch";
    // Six days are too few and seven are enough, counted across months: 28 January to 4 February
    // is 3 + 4 = 7, while 26 February to 3 March is 5. A new month or a new year alone does not
    // bring the gift back.
    const struct {
        Date last, today;
        bool returns;
    } cases[] = {
        {{2026, 3, 3}, {2026, 3, 9}, false},   {{2026, 3, 3}, {2026, 3, 10}, true},
        {{2026, 1, 28}, {2026, 2, 4}, true},   {{2026, 2, 26}, {2026, 3, 3}, false},
        {{2026, 12, 30}, {2027, 1, 2}, false}, {{2026, 3, 3}, {2027, 3, 3}, true},
    };
    for (const auto& [last, today, returns] : cases) {
        SCOPED_TRACE(textOf(last) + " to " + textOf(today));
        stamp(StoredKey::kLastSmallGift, last);
        settings().setBool(StoredKey::kShowSmallGift, false);
        checkOn(today);
        EXPECT_EQ(settings().getBool(StoredKey::kShowSmallGift), returns);
        // The stored date moves only when the gift returns. If each check moved it, a daily player
        // would never reach seven days.
        EXPECT_EQ(game.stored(StoredKey::kLastSmallGift.day), (returns ? today : last).day);
    }
}

}  // namespace
