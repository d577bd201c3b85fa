// Looks a level up in a table whose rows each hold up to and including their `lastLevel`.
#pragma once

#include <cstddef>
#include <limits>

inline constexpr int kEveryLaterLevel = std::numeric_limits<int>::max();

template <class T>
struct LevelBand {
    int lastLevel;
    T value;
};

template <class T, std::size_t N>
constexpr const T& valueForLevel(const LevelBand<T> (&bands)[N], int level) {
    for (const LevelBand<T>& band : bands) {
        if (level <= band.lastLevel) return band.value;
    }
    return bands[N - 1].value;
}
