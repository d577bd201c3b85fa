/*
 * Builds affine maps from position, angle and scale, bounds the image of a rectangle, and inverts
 * maps by way of the determinant.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians), cosine = std::cos(radians);
    // At 90 degrees and scale 1 the x axis maps to about (0, -1), which is a clockwise turn with y
    // upward.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    const Vec2 across = xAxis * rect.width, up = yAxis * rect.height;
    // An axis that points left or down shifts the low corner: across.x = -3 moves it 3 to the
    // left.
    const auto backward = [](float length) { return length < 0 ? length : 0; };
    return {corner.x + backward(across.x) + backward(up.x),
            corner.y + backward(across.y) + backward(up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    const float factor = area == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / area;
    Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
    result.origin = result.turn(origin) * -1;
    return result;
}

}  // namespace engine
