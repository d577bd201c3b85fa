// The table of targets that ends a run, and the arithmetic behind its figures.
#pragma once

#include <chrono>
#include <string>
#include <vector>

inline constexpr double kFrameSeconds = 1.0 / 60;

struct Row {
    std::string what;
    double measured, limit;
    const char* unit;
    std::string detail;
};

// The target is met when the measured value is at most the limit.
void report(Row row);
void printReport();

double secondsFor(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values);

// The two sides of a ratio, timed in turns so that a busy spell of the machine falls on both.
class Comparison {
public:
    void add(double seconds, double baselineSeconds);

    // Medians, all three; the ratio is taken pair by pair.
    double milliseconds() const { return 1000 * median(seconds_); }
    double baselineMilliseconds() const { return 1000 * median(baselineSeconds_); }
    double ratio() const { return median(ratios_); }
    // As "12.31 ms against 11.94 ms".
    std::string describe() const;

private:
    std::vector<double> seconds_, baselineSeconds_, ratios_;
};
