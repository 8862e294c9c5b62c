#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

/// A point or a distance, in points. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float atX, float atY) : x(atX), y(atY) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }

    /// Reads "{x,y}". Any other text gives (0, 0).
    static Vec2 parse(std::string_view text);
};

/// Anchor points, as fractions of a node's content size.
namespace anchor {
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float wide, float high) : width(wide), height(high) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at(anchor::CENTER); }
};

struct Rect {
    Vec2 origin;  ///< The lower left corner.
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(float x, float y, float width, float height)
        : origin(x, y), size(width, height) {}
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }
    /// Reads "{x,y,width,height}"; nothing for any other text.
    static std::optional<Rect> parse(std::string_view text);

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {midX(), midY()}; }
    constexpr Vec2 at(Vec2 fraction) const { return origin + size.at(fraction); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }
    Rect unionWith(const Rect& other) const;
    /// Empty when the two do not meet.
    Rect intersection(const Rect& other) const;
};

/// A 2D transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Affine from(Vec2 translation, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    /// The transform that applies `first`, then this one.
    constexpr Affine operator*(const Affine& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    /// A transform that flattens everything has no inverse; it gives one that maps every point
    /// far away, so that nothing scaled to nothing can be hit.
    Affine inverse() const;
};

inline constexpr float PI = 3.14159265358979f;
constexpr float toRadians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / PI);
}

}  // namespace engine
