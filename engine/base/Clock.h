// The seam to time: the calendar that the game reads, and the stopwatch that paces the loop.
#pragma once

#include <chrono>
#include <ctime>

namespace engine {

class Clock {
public:
    using Duration = std::chrono::nanoseconds;

    virtual ~Clock() = default;

    // The time of day, in whole seconds since the epoch.
    virtual std::time_t now() const = 0;
    // Time since some fixed moment; never goes back.
    virtual Duration elapsed() const = 0;
    virtual void sleep(Duration duration) = 0;

    // The local date of now().
    std::chrono::year_month_day today() const;
};

class SystemClock final : public Clock {
public:
    std::time_t now() const override;
    Duration elapsed() const override;
    void sleep(Duration duration) override;
};

Clock& wallClock();

}  // namespace engine
