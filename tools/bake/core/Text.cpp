/*
 * Splits, trims, replaces and formats text, and condenses bytes into a short digest; the functions
 * share no state.
 */
#include "tools/bake/core/Text.h"

#include <zlib.h>

#include <array>
#include <cctype>
#include <charconv>

namespace bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` may be npos: substr() then takes the rest, and the next search
        // from npos finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t start = text.find_first_not_of(BLANKS);
    if (start == std::string_view::npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(BLANKS) + 1 - start));
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so `to` may contain `from`: putting "xx" for
    // "x" turns "xx" into "xxxx" and stops.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string lowerCase(std::string text) {
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::string numberText(double value) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr};
}

std::string fingerprint(std::string_view bytes) {
    // The length stands beside the CRC-32, so equal checksums can hide a change just between
    // inputs of the same length.
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return std::to_string(bytes.size()) + '-' + std::to_string(checksum);
}

}  // namespace bake
