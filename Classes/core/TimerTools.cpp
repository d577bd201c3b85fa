#include "core/TimerTools.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/StoredKeys.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;
namespace chrono = std::chrono;

namespace {

constexpr int kSmallGiftDays = 7;

struct Date {
    int year, month, day;
};

Date to_date(chrono::year_month_day date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

void set_stamp(const StoredKey::Date& stamp, chrono::year_month_day today) {
    const Date date = to_date(today);
    settings().setInt(stamp.year, date.year);
    settings().setInt(stamp.month, date.month);
    settings().setInt(stamp.day, date.day);
}

// The days from the stamp to today; nothing when the stamp has never been set. A stamp that cannot
// be read, or that stands more than a day ahead of the clock, is wrong: it is set to today, which
// grants nothing and leaves tomorrow to be a new day.
std::optional<long> days_since(const StoredKey::Date& stamp, chrono::year_month_day today) {
    const Date now = to_date(today);
    const Date last{settings().getInt(stamp.year), settings().getInt(stamp.month),
                    settings().getInt(stamp.day)};
    logDebug(" year = %d mon = %d day = %d ", now.year, now.month, now.day);
    logDebug(" last_year = %d last_mon = %d last_day = %d ", last.year, last.month, last.day);

    const std::array keys{stamp.year, stamp.month, stamp.day};
    const auto isStored = [](const char* key) { return settings().contains(key); };
    if (std::ranges::none_of(keys, isStored) || (isStored(stamp.year) && last.year == 0)) {
        return std::nullopt;
    }
    const chrono::year_month_day stamped = chrono::year(last.year) / last.month / last.day;
    long days = 0;
    if (!std::ranges::all_of(keys, isStored)) {
        for (const char* key : keys) {
            if (!isStored(key)) logError("the stored %s cannot be read; it is set to today", key);
        }
    } else if (!stamped.ok()) {
        logError("the stored %s, %s and %s make no date; they are set to today", stamp.year,
                 stamp.month, stamp.day);
    } else {
        days = (chrono::sys_days(today) - chrono::sys_days(stamped)).count();
        if (days >= -1) return days;  // a day behind is a flight west
        logInfo(
            "the stored %s and the rest of its day stamp lie %ld days ahead of the clock; "
            "they are set to today",
            stamp.year, -days);
    }
    set_stamp(stamp, today);
    settings().flush();
    return 0;
}

}  // namespace

void TimerTools::getEveryDayCurrTime() {
    const auto today = wallClock().today();
    const auto days = days_since(StoredKey::kLastDay, today);
    logDebug(" rewarded is %d", settings().getBool(StoredKey::kDailyRewardTaken));
    // The draw's flag is left alone: still set, it means that a launch died before it had drawn.
    // A flight west is no new day, and a clock set back further has had the stamp moved to today.
    if (days && *days <= 0) return;

    set_stamp(StoredKey::kLastDay, today);
    settings().setBool(StoredKey::kDailyRewardTaken, false);
    settings().setBool(StoredKey::kDrawDailyTasks, true);
    if (days != 1) settings().setInt(StoredKey::kDailyRewardDay, 1);
    settings().flush();
}

void TimerTools::getSmallGiftCurrTime() {
    const auto today = wallClock().today();
    const auto days = days_since(StoredKey::kLastSmallGift, today);
    logDebug(" rewarded is %d", settings().getBool(StoredKey::kShowSmallGift));
    if (days && *days < kSmallGiftDays) return;

    set_stamp(StoredKey::kLastSmallGift, today);
    settings().setBool(StoredKey::kShowSmallGift, true);
    settings().flush();
}

int TimerTools::getDayNum(int month) const {
    if (month < 1 || month > 12) return 0;
    return to_date(chrono::year(settings().getInt(StoredKey::kLastDay.year)) / month / chrono::last)
        .day;
}
