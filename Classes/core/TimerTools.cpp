#include "core/TimerTools.h"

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

// Nothing when the stamp has never been set.
std::optional<long> days_since(const StoredKey::Date& stamp, chrono::year_month_day today) {
    const Date now = to_date(today);
    const Date last{settings().getInt(stamp.year), settings().getInt(stamp.month),
                    settings().getInt(stamp.day)};
    logDebug(" year = %d mon = %d day = %d ", now.year, now.month, now.day);
    logDebug(" last_year = %d last_mon = %d last_day = %d ", last.year, last.month, last.day);

    const chrono::year_month_day stamped = chrono::year(last.year) / last.month / last.day;
    if (last.year == 0 || !stamped.ok()) return std::nullopt;
    return (chrono::sys_days(today) - chrono::sys_days(stamped)).count();
}

void set_stamp(const StoredKey::Date& stamp, chrono::year_month_day today) {
    const Date date = to_date(today);
    settings().setInt(stamp.year, date.year);
    settings().setInt(stamp.month, date.month);
    settings().setInt(stamp.day, date.day);
}

}  // namespace

void TimerTools::getEveryDayCurrTime() {
    const auto today = wallClock().today();
    const auto days = days_since(StoredKey::kLastDay, today);
    logDebug(" rewarded is %d", settings().getBool(StoredKey::kDailyRewardTaken));
    // The draw's flag is left alone: still set, it means that a launch died before it had drawn.
    // A clock set back, or a flight west, is no new day until the calendar passes the stamp.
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
