/*
 * Holds a picture as one row-major array of four-byte colours. Access by column and row is
 * bounds-checked, while the passes over the whole image walk the array directly.
 */
#include "engine/render/Image.h"

#include <sys/mman.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// Touching fresh memory a small page at a time takes longer than decoding a picture into it.
void askForLargePages([[maybe_unused]] void* block, [[maybe_unused]] size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr size_t LARGE_PAGE = 2 << 20;
    // std::align moves the block up to the next 2 MiB boundary and takes the skipped bytes off its
    // size. It fails when no whole large page is left, so small images stay as they are.
    if (std::align(LARGE_PAGE, LARGE_PAGE, block, bytes)) madvise(block, bytes, MADV_HUGEPAGE);
#endif
}

}  // namespace

static_assert(sizeof(Color) == 4, "Pixels go to GL and to the codecs as four bytes each");

Image::Image(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)) {
    const size_t count = static_cast<size_t>(_width) * _height;
    // Reserving first gives the advice an address while the memory is still unfilled; the resize
    // then fills it without moving it.
    _pixels.reserve(count);
    askForLargePages(_pixels.data(), count * sizeof(Color));
    _pixels.resize(count, fill);
}

bool Image::contains(int column, int row) const {
    return column >= 0 && column < _width && row >= 0 && row < _height;
}

Color Image::getPixel(int column, int row) const {
    return contains(column, row) ? _pixels[row * _width + column] : Color::CLEAR;
}

void Image::setPixel(int column, int row, Color color) {
    if (contains(column, row)) _pixels[row * _width + column] = color;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(_pixels, [](Color pixel) { return pixel.a == 255; });
}

void Image::premultiply() {
    for (Color& pixel : _pixels) {
        if (pixel.a == 0) pixel = Color::CLEAR;
        else if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a, 255};
    }
}

void Image::unpremultiply() {
    for (Color& pixel : _pixels) {
        // Half the alpha is added to round to the nearest value: 50 at alpha 100 gives (12750 +
        // 50) / 100 = 128. A channel above its alpha is capped at 255.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
        }
    }
}

}  // namespace engine
