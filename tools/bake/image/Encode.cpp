/*
 * Encodes images as PNG or JPEG and writes them at both densities. PNG is put together here: the
 * rows are filtered, deflated by zlib and wrapped in chunks, while stb does the JPEG. The pixels
 * come in premultiplied, so the PNG path divides the alpha out again and the JPEG path lays them
 * on white.
 */
#include "tools/bake/image/Encode.h"

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <array>

#include "tools/bake/core/Job.h"
#include "tools/bake/core/Parallel.h"

namespace bake {
namespace {

constexpr int JPEG_QUALITY = 92;  // Above 90 colour keeps its full resolution, and outlines theirs.
constexpr int FAST_COMPRESSION = 2;
constexpr uint8_t FILTER_SUB = 1;

using Rgba = std::array<uint8_t, 4>;

// Reorders ARGB to RGBA: 0x80402010 becomes 0x40, 0x20, 0x10, 0x80.
Rgba channelsOf(uint32_t pixel) {
    return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
            static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel >> 24)};
}

Rgba straightened(uint32_t pixel) {
    Rgba color = channelsOf(pixel);
    const int alpha = color[3];
    // Zero alpha would divide by zero, and full alpha changes nothing. Adding half the divisor
    // rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    if (alpha != 0 && alpha != 255)
        for (int channel = 0; channel < 3; ++channel)
            color[channel] = static_cast<uint8_t>((color[channel] * 255 + alpha / 2) / alpha);
    return color;
}

// The four low bytes, highest first, as PNG wants its numbers: 258 becomes 0, 0, 1, 2.
std::string bigEndian(size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The checksum covers the type and the data, but the length counts the data alone.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return bigEndian(data.size()) + body + bigEndian(checksum);
}

/// Each pixel as its difference from the one to its left, which makes flat fills runs of zeros.
std::vector<uint8_t> filteredRows(const Image& image) {
    // Each row has one byte more than its pixels, for the filter type: 13 bytes for three pixels.
    std::vector<uint8_t> rows((image.width() * sizeof(Rgba) + 1) * image.height());
    uint8_t* out = rows.data();
    for (int y = 0; y < image.height(); ++y) {
        *out++ = FILTER_SUB;
        // Starts from zero on every row, as a PNG reader does for the pixel before the first.
        Rgba left{};
        for (int x = 0; x < image.width(); ++x) {
            const Rgba color = straightened(image.at(x, y));
            // The difference wraps around at 256: 10 after 20 is stored as 246, and the reader's
            // sum wraps back to 10.
            for (int channel = 0; channel < 4; ++channel) *out++ = color[channel] - left[channel];
            left = color;
        }
    }
    return rows;
}

std::string deflated(const std::vector<uint8_t>& bytes) {
    // Room for the worst case; compress2 then sets the size really used, and the rest is cut off.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(),
                  FAST_COMPRESSION) != Z_OK)
        throw BakeError("cannot compress the picture");
    packed.resize(size);
    return packed;
}

}  // namespace

std::string encodePng(const Image& image) {
    const std::string eightBitRgba = {8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", bigEndian(image.width()) + bigEndian(image.height()) + eightBitRgba) +
           chunk("IDAT", deflated(filteredRows(image))) + chunk("IEND", "");
}

std::string encodeJpeg(const Image& image) {
    std::vector<uint8_t> rgb(static_cast<size_t>(image.width()) * image.height() * 3);
    uint8_t* out = rgb.data();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba color = channelsOf(image.at(x, y));
            // The colour already holds its share of alpha, so only the white behind it is added:
            // 64 at alpha 128 gives 191. The sum stays within a byte because a premultiplied
            // channel never exceeds its alpha.
            for (int channel = 0; channel < 3; ++channel) *out++ = color[channel] + 255 - color[3];
        }
    }
    std::string bytes;
    // stb hands over the file piece by piece, and each piece is added to `bytes` through the
    // context pointer.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_jpg_to_func(append, &bytes, image.width(), image.height(), 3, rgb.data(),
                                JPEG_QUALITY))
        throw BakeError("cannot compress the picture");
    return bytes;
}

void writeBothDensities(Job& job, const std::string& stem, const std::string& extension,
                        const Image& image) {
    const auto encode = extension == ".jpg" ? encodeJpeg : encodePng;
    parallelFor(2, [&](size_t index) {
        if (index == 0) job.write(stem + "@2x" + extension, encode(image));
        else job.write(stem + extension, encode(image.halved()));
    });
}

}  // namespace bake
