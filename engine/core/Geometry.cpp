/*
 * Reads points and rectangles from braced text, and does the arithmetic on rectangles and
 * transforms. Both parsers share one strict reader and differ in what they make of its failure: a
 * point falls back to zero, a rectangle to nothing. Transforms are built from move, turn and
 * scale, and can be applied to a rectangle or inverted.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

/// Reads "{a, b, ...}": exactly so many finite numbers, and nothing more but spaces.
template <size_t COUNT>
std::optional<std::array<float, COUNT>> readBraced(std::string_view text) {
    const auto skipSpaces = [&text] {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
            text.remove_prefix(1);
        }
    };
    const auto take = [&](char wanted) {
        skipSpaces();
        if (text.empty() || text.front() != wanted) return false;
        text.remove_prefix(1);
        return true;
    };
    std::array<float, COUNT> numbers{};
    if (!take('{')) return std::nullopt;
    for (size_t i = 0; i < COUNT; ++i) {
        if (i > 0 && !take(',')) return std::nullopt;
        skipSpaces();
        // `from_chars` takes a minus sign but no plus, so a plus is skipped here.
        if (text.starts_with('+')) text.remove_prefix(1);
        const auto [end, problem] =
            std::from_chars(text.data(), text.data() + text.size(), numbers[i]);
        // `from_chars` also accepts "inf" and "nan", which are turned down here.
        if (problem != std::errc() || !std::isfinite(numbers[i])) return std::nullopt;
        text.remove_prefix(static_cast<size_t>(end - text.data()));
    }
    if (!take('}')) return std::nullopt;
    skipSpaces();
    return text.empty() ? std::optional(numbers) : std::nullopt;
}

}  // namespace

Vec2 Vec2::parse(std::string_view text) {
    const auto numbers = readBraced<2>(text);
    return numbers ? Vec2((*numbers)[0], (*numbers)[1]) : Vec2{};
}

std::optional<Rect> Rect::parse(std::string_view text) {
    const auto numbers = readBraced<4>(text);
    if (!numbers) return std::nullopt;
    const auto [x, y, width, height] = *numbers;
    return Rect(x, y, width, height);
}

// An empty rectangle still counts with its corner: joined with one at (0, 0), the result reaches
// to the origin.
Rect Rect::unionWith(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left,
            std::max(maxY(), other.maxY()) - bottom};
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Apart, the difference is negative: spans 0 to 2 and 5 to 9 give 2 - 5 = -3, held at 0.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Affine Affine::from(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // With y up, the minus on b makes the turn clockwise: at 90 degrees (1, 0) goes to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y,
            cosine * scale.y, translation.x,   translation.y};
}

Rect Affine::apply(const Rect& rect) const {
    // Absolute values add up each side's reach whichever way it points: a 2 by 4 rectangle turned
    // by 90 degrees becomes 4 by 2 around its moved centre.
    const Size extent(std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                      std::abs(b) * rect.size.width + std::abs(d) * rect.size.height);
    return Rect::around(apply(rect.center()), extent);
}

Affine Affine::inverse() const {
    constexpr float FAR_AWAY = 1e9f;
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f) return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
