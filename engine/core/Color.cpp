/*
 * Reads hex colour text into four bytes, and answers nothing if any character is not a hex digit.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits mean opaque: "#102030" becomes 0x102030FF, then unpacks like eight.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine
