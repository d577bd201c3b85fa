#include "core/Random.h"

#include <cstdlib>

#include "engine/base/Clock.h"

namespace Random {

int draw(int count) {
    srand48(engine::wallClock().now());
    return next(count);
}

int next(int count) { return count > 0 ? static_cast<int>(lrand48() % count) : 0; }

float nextFraction() {
    // As many bits as a float holds, so that the result never rounds up to 1.
    return static_cast<float>(lrand48() >> 7) / (1 << 24);
}

}  // namespace Random
