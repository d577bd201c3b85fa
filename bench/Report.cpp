/*
 * Keeps the rows that the measurements hand in and prints them in that order when the run is over.
 * The medians behind many of the figures are worked out here too.
 */
#include "bench/Report.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"

namespace {
std::vector<Row> rows;
}

void report(Row row) { rows.push_back(std::move(row)); }

void printReport() {
    std::printf("\n%-58s %11s %11s\n", "what", "measured", "at most");
    for (const Row& row : rows) {
        std::printf("%-58s %8.2f %-2s %8.2f %-2s  %s\n    %s\n", row.what.c_str(), row.measured,
                    row.unit, row.limit, row.unit, row.measured <= row.limit ? "met" : "MISSED",
                    row.detail.c_str());
    }
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    // With an even count this is the upper of the two middle values: of 1, 2, 3 and 4 it gives 3.
    const auto middle = values.begin() + std::ssize(values) / 2;
    // Puts only the middle value in its place, which is cheaper than sorting.
    std::ranges::nth_element(values, middle);
    return *middle;
}

void Comparison::add(double seconds, double baselineSeconds) {
    seconds_.push_back(seconds);
    baselineSeconds_.push_back(baselineSeconds);
    ratios_.push_back(seconds / baselineSeconds);
}

std::string Comparison::describe() const {
    return engine::format("%.4g ms against %.4g ms", milliseconds(), baselineMilliseconds());
}
