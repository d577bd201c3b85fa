/*
 * Computes angles and unit vectors from points, and leaves random draws to the shared generator.
 */
#include "core/MyMathUtils.h"

#include <cmath>
#include <numbers>

#include "core/Random.h"

using namespace engine;

float MyMathUtils::getRotateDegree(Vec2 direction) const {
    // The result lies between -180 and 180: (0, 1) gives 90 and (0, -1) gives -90.
    return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
}

float MyMathUtils::getRotateDegree(Vec2 from, Vec2 to) const { return getRotateDegree(to - from); }

Vec2 MyMathUtils::getNormalizedPoint(Vec2 to, Vec2 from) const {
    const Vec2 direction = to - from;
    const float length = std::hypot(direction.x, direction.y);
    // A direction of (3, 4) has length 5 and gives (0.6, 0.8).
    return length > 0 ? direction * (1 / length) : Vec2{};
}

int MyMathUtils::getRandomNum(int count) const { return Random::draw(count); }
