#include "engine/core/Geometry.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

Vec2 Vec2::parse(std::string_view text) {
    const std::string terminated(text);
    Vec2 point;
    int length = 0;
    const int numbers =
        std::sscanf(terminated.c_str(), " {%f ,%f } %n", &point.x, &point.y, &length);
    const bool whole = numbers == 2 && static_cast<size_t>(length) == terminated.size();
    return whole && std::isfinite(point.x) && std::isfinite(point.y) ? point : Vec2{};
}

Rect Rect::unionWith(const Rect& other) const {
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left,
            std::max(maxY(), other.maxY()) - bottom};
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Affine Affine::from(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    return {cosine * scale.x, -sine * scale.x, sine * scale.y,
            cosine * scale.y, translation.x,   translation.y};
}

Rect Affine::apply(const Rect& rect) const {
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
