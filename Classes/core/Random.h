// The game's dice, on the platform's 48-bit generator.
#pragma once

namespace Random {

// From 0 to count - 1. Reseeds with the current second first, so draws within one second repeat.
int draw(int count);

// From 0 to count - 1, and from 0 up to 1, going on from the last draw.
int next(int count);
float nextFraction();

}  // namespace Random
