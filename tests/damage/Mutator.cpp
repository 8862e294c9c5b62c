/*
 * Makes a damaged copy of a file's bytes with faults drawn from one seeded generator. Contents
 * without a zero byte count as text and mostly get faults in lines and numbers, others get faults
 * in raw bytes. Afterwards the checksums of PNG and settings files are usually computed anew. The
 * draws depend on each other's order, so adding or moving one changes what every seed gives.
 */
#include "tests/damage/Mutator.h"

#include <zlib.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Format.h"

using namespace std::string_view_literals;

namespace {

constexpr std::string_view ODD_NUMBERS[] = {
    "0",     "-1",     "1",         "0.000001",   "7",           "255",        "2000",
    "30000", "-30000", "999999999", "2147483647", "-2147483648", "4294967296", "1e38",
    "1e999", "nan",    ""};
// The suffix keeps the zero bytes; a plain literal would end at the first.
constexpr std::string_view ODD_WORDS[] = {"\0\0"sv,     "\0\x10"sv,   "\x1F\xFF"sv, "\x3F\xFF"sv,
                                          "\x7F\xFF"sv, "\x80\x00"sv, "\xFF\xFF"sv};
constexpr char DIGITS[] = "0123456789";

uint32_t checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// A chunk is a length, a type, the data and a checksum over type and data, with numbers highest
// byte first. For a first chunk of 13 bytes the length is at 8, the sum covers the 17 bytes from
// 12, is written at 29, and the next chunk starts at 33.
void mendPngChecksums(std::string& png) {
    constexpr size_t FIRST_CHUNK = 8, FIELD = 4;
    for (size_t at = FIRST_CHUNK; at + 3 * FIELD <= png.size();) {
        size_t length = 0;
        for (size_t i = 0; i < FIELD; ++i) length = length << 8 | static_cast<uint8_t>(png[at++]);
        // A damaged length may point past the end; the chunks from there on keep their old
        // checksums.
        if (at + length + 2 * FIELD > png.size()) return;
        const uint32_t sum = checksum(std::string_view(png).substr(at, FIELD + length));
        at += FIELD + length;
        for (const int shift : {24, 16, 8, 0}) png[at++] = static_cast<char>(sum >> shift);
    }
}

void mendChecksums(std::string& bytes) {
    if (bytes.starts_with("\x89PNG")) mendPngChecksums(bytes);
    if (!bytes.starts_with("quilldale-settings")) return;
    // Without a line break `find` gives npos, and adding 1 makes that 0, so the whole content
    // becomes the body.
    const std::string body = bytes.substr(bytes.find('\n') + 1);
    bytes = engine::format("quilldale-settings 1 %08x\n", checksum(body)) + body;
}

}  // namespace

std::string Mutator::mutate(std::string bytes) {
    const bool isText = bytes.find('\0') == bytes.npos;
    // A fault may leave nothing, and a place in empty bytes would mean a division by zero.
    for (size_t faults = 1 + below(3); faults > 0 && !bytes.empty(); --faults) {
        // Most damaged bytes only make a text unreadable; odd values get further.
        if (isText && below(4) > 0) damageText(bytes);
        else damageBytes(bytes);
    }
    if (below(4) > 0) mendChecksums(bytes);
    return bytes;
}

/// Sizes and counts stand near the start, so that is hit more often.
size_t Mutator::placeIn(const std::string& bytes) {
    const size_t reaches[] = {32, 512, bytes.size(), bytes.size()};
    return below(std::min(reaches[below(std::size(reaches))], bytes.size()));
}

void Mutator::damageBytes(std::string& bytes) {
    const size_t at = placeIn(bytes);
    // The place is always inside the bytes, so the length is at least 1 and never passes the end.
    const size_t length = std::min(1 + below(200), bytes.size() - at);
    switch (below(7)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(placeIn(bytes), bytes.substr(at, length)); break;
        case 3: bytes.replace(at, length, length, '\0'); break;
        case 4: bytes[at] ^= static_cast<char>(1 << below(8)); break;
        // Two of the seven draws end here. At the last byte only one is replaced, and the file
        // grows by one.
        default: bytes.replace(at, 2, ODD_WORDS[below(std::size(ODD_WORDS))]);
    }
}

void Mutator::damageText(std::string& text) {
    const size_t at = below(text.size());
    if (below(5) == 0) {
        const size_t start = text.rfind('\n', at) + 1;
        const std::string line = text.substr(start, text.find('\n', start) - start + 1);
        text.replace(start, line.size(), below(2) ? line + line : "");
    } else if (const size_t digit = text.find_first_of(DIGITS, at); digit != text.npos) {
        // The whole number is taken even when the place is in its middle: in "x=-12.5," it is
        // "-12.5" that gives way. If no digit follows the place, this fault changes nothing.
        const size_t start = text.find_last_not_of("-.0123456789", digit) + 1;
        text.replace(start, text.find_first_not_of(".0123456789", digit) - start,
                     ODD_NUMBERS[below(std::size(ODD_NUMBERS))]);
    }
}
