/*
 * Converts between bytes and Base64 text. Both directions shift their input into `bits` and take
 * groups off its upper end, with `waiting` counting the bits not yet used.
 */
#include "Classes/libs/qob_extends/Base64.h"

#include <string_view>

namespace namespaceWz {
namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64_encode(const void* bytes, size_t length) {
    std::string text;
    unsigned bits = 0;
    int waiting = 0;
    for (const unsigned char byte : std::string_view(static_cast<const char*>(bytes), length)) {
        bits = bits << 8 | byte;
        for (waiting += 8; waiting >= 6; waiting -= 6) text += ALPHABET[bits >> (waiting - 6) & 63];
    }
    // The last bits are filled up with zeros on the right. The byte "M" (77) gives 19, "T", and
    // leaves the bits 01, which become 16, "Q"; the padding makes it "TQ==".
    if (waiting > 0) text += ALPHABET[bits << (6 - waiting) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    unsigned bits = 0;
    int waiting = 0;
    for (const char character : text) {
        const size_t value = ALPHABET.find(character);
        if (value == ALPHABET.npos) break;
        bits = bits << 6 | static_cast<unsigned>(value);
        waiting += 6;
        if (waiting < 8) continue;
        waiting -= 8;
        // The cast keeps the low eight bits, so older ones left in `bits` don't matter. For
        // "TQ==", 19 and 16 make 1232, and 1232 >> 4 is 77, "M".
        bytes += static_cast<char>(bits >> waiting);
    }
    return bytes;
}

}  // namespace namespaceWz
