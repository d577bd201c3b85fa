// Points, sizes, rectangles, transforms and colours. The origin is bottom-left and y grows upward.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

// Anchors: the point of a node, as a fraction of its size, that stands at its position.
namespace anchors {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f}, kRight{1, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopLeft{0, 1}, kTopRight{1, 1};
}  // namespace anchors

struct Size {
    float width = 0, height = 0;

    // The point at these fractions of the width and the height.
    constexpr Vec2 at(float across, float up) const { return {width * across, height * up}; }
    constexpr Vec2 centre() const { return at(0.5f, 0.5f); }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr float midX() const { return x + width / 2; }
    constexpr float midY() const { return y + height / 2; }
    constexpr Vec2 centre() const { return {midX(), midY()}; }
    constexpr Size size() const { return {width, height}; }

    // Edges count as inside for all these tests.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    constexpr bool encloses(const Rect& other) const {
        return contains({other.x, other.y}) && contains({other.right(), other.top()});
    }
    constexpr bool operator==(const Rect&) const = default;
};

// An affine map, held as the images of the two unit vectors and of the origin.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    // Scales, then turns clockwise, then moves to `position`.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }
    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    constexpr Vec2 turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    // A transform that flattens the plane has no inverse; its result maps every point to NaN,
    // which lies inside no rectangle.
    Transform inverse() const;

    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kYellow{255, 255, 0};
}

}  // namespace engine
