/*
 * Turns the text of a TMX layer into cell numbers. Base64 text passes through up to three steps,
 * from digits to bytes, through zlib when packed, and from bytes to numbers. A step that fails
 * hands on an empty list, and the final comparison with the expected count turns that into a
 * failure.
 */
#include "engine/tilemap/TmxCells.h"

#include <zlib.h>

#include <charconv>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;
using Cells = std::vector<uint32_t>;

// The three decoders give nothing at all for what they can't read.

Cells decodeCsv(std::string_view text) {
    constexpr std::string_view SEPARATORS = ", \t\r\n";
    Cells cells;
    size_t at = text.find_first_not_of(SEPARATORS);
    // Runs of separators count as one, so a comma or line break at the end adds no cell. A sign, a
    // letter or a number beyond 32 bits is an error.
    while (at != std::string_view::npos) {
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + text.size(), cells.emplace_back());
        if (error != std::errc()) return {};
        at = text.find_first_not_of(SEPARATORS, end - text.data());
    }
    return cells;
}

Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view DIGITS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view FILLERS = "= \t\r\n";
    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        if (FILLERS.find(character) != std::string_view::npos) continue;
        const size_t digit = DIGITS.find(character);
        if (digit == std::string_view::npos) return {};
        // Each digit adds six bits, and a byte leaves as soon as eight are there. "BQAA" gives 5,
        // 0, 0: after "BQ" the 12 bits hold 80, and 80 >> 4 is 5. Bits left over at the end are
        // dropped.
        bits = bits << 6 | static_cast<uint32_t>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
    }
    return bytes;
}

Bytes unpack(Bytes packed, size_t size) {
    constexpr int ZLIB_OR_GZIP = MAX_WBITS + 32;
    Bytes bytes(size);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(size);
    if (inflateInit2(&stream, ZLIB_OR_GZIP) != Z_OK) return {};
    // The output has exactly the expected size, so data that unpacks to more never reaches the
    // stream's end, and data that unpacks to less leaves room over. Both are refused.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole ? bytes : Bytes();
}

Cells fromLittleEndian(const Bytes& bytes) {
    if (bytes.size() % sizeof(uint32_t) != 0) return {};
    Cells cells(bytes.size() / sizeof(uint32_t));
    // Shifting gives the same result whatever the machine's byte order. Bytes 5, 0, 0, 128 make
    // tile 5 with the top bit set, which is `FLIPPED_X`.
    for (size_t i = 0; i < bytes.size(); ++i) cells[i / 4] |= uint32_t{bytes[i]} << (8 * (i % 4));
    return cells;
}

}  // namespace

std::optional<Cells> decodeTmxCells(std::string_view text, std::string_view encoding,
                                    std::string_view compression, size_t count) {
    Cells cells;
    if (encoding == "csv") {
        cells = decodeCsv(text);
    } else if (encoding == "base64" && compression.empty()) {
        cells = fromLittleEndian(decodeBase64(text));
    } else if (encoding == "base64" && (compression == "zlib" || compression == "gzip")) {
        cells = fromLittleEndian(unpack(decodeBase64(text), count * sizeof(uint32_t)));
    }
    // An unknown encoding also ends here, with no cells, so `count` has to be above zero for this
    // to catch it.
    if (cells.size() != count) return std::nullopt;
    return cells;
}

}  // namespace engine
