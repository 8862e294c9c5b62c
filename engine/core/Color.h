#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and alpha, not premultiplied.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// This colour tinted by the other, channel by channel.
    constexpr Color operator*(Color other) const {
        const auto times = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);

    static const Color WHITE, BLACK, CLEAR;
};

inline constexpr Color Color::WHITE{255, 255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0, 255};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

}  // namespace engine
