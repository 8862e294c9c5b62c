/*
 * Provides the box arithmetic and the pixel operations that the bakers build on. Boxes are half
 * open: right() and bottom() lie just past the last pixel, and loops run up to them. An image's
 * pixels start out clear, cairo paints straight into them, and the other methods read or copy them
 * through at(), which checks no bounds.
 */
#include "tools/bake/image/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/bake/core/BakeError.h"

namespace bake {
namespace {

constexpr int LONGEST_SIDE = 16384;

uint32_t average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Two channels at a time; each sum has room in its sixteen bits.
    constexpr uint32_t MASK = 0x00FF00FF;
    // Adds two to each sum before it is divided by four, which rounds to nearest: 1, 1, 0, 0
    // averages to 1.
    constexpr uint32_t ROUNDING = 0x00020002;
    const auto pair = [&](int shift) {
        const uint32_t sum =
            (a >> shift & MASK) + (b >> shift & MASK) + (c >> shift & MASK) + (d >> shift & MASK);
        // The shift pushes the low bits of the upper channel into the space above the lower one,
        // and the mask clears them.
        return ((sum + ROUNDING) >> 2 & MASK) << shift;
    };
    return pair(0) | pair(8);
}

}  // namespace

// A negative margin shrinks the box, so grown(-1) undoes grown(1).
Box Box::grown(int margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

// Boxes that don't meet give a width or height of zero or less, which isEmpty() reports and loops
// pass over.
Box Box::within(const Box& limits) const {
    return around(std::max(x, limits.x), std::max(y, limits.y), std::min(right(), limits.right()),
                  std::min(bottom(), limits.bottom()));
}

Box Box::times(int factor) const {
    return {x * factor, y * factor, width * factor, height * factor};
}

// Divides as doubles, so that the edges round outwards: 3 to 7 over 2 is 1.5 to 3.5, and becomes 1
// to 4.
Box Box::over(int divisor) const {
    const double by = divisor;
    return around(x / by, y / by, right() / by, bottom() / by);
}

Box Box::around(double left, double top, double right, double bottom) {
    // A plain cast would round negative edges towards zero, and so inwards.
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

// Checks the size before any memory is taken. Only the default constructor makes an image without
// pixels.
Image::Image(int width, int height) : _width(width), _height(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE)
        throw BakeError("cannot draw " + std::to_string(width) + " by " + std::to_string(height) +
                        " pixels");
    _pixels.resize(static_cast<size_t>(width) * height);
}

// The surface uses `_pixels` as its memory, so nothing is copied, and the vector must not be
// resized meanwhile. The context is declared after the surface and so is destroyed before it, even
// if the painter throws.
void Image::paint(const std::function<void(cairo_t*)>& painter) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_pixels.data()),
                                            CAIRO_FORMAT_ARGB32, _width, _height,
                                            _width * static_cast<int>(sizeof(uint32_t))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    painter(cairo.get());
    // Drawing that cairo still holds back must reach the pixels before at() reads them.
    cairo_surface_flush(surface.get());
}

Box Image::ink() const {
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        int first = 0, end = _width;
        while (first < end && at(first, y) == 0) ++first;
        while (first < end && at(end - 1, y) == 0) --end;
        // A row without ink must not move the edges; if there is no other, bottom stays 0 and the
        // result is an empty box.
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? Box() : Box{left, top, right - left, bottom - top};
}

// Only the part that `box` shares with the image is copied; the rest stays as clear as the
// constructor left it. An empty box throws there.
Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    const Box shared = box.within(this->box());
    for (int y = shared.y; y < shared.bottom(); ++y)
        for (int x = shared.x; x < shared.right(); ++x) part.at(x - box.x, y - box.y) = at(x, y);
    return part;
}

Image Image::halved() const {
    // The last column or row of an odd size is dropped: 5 pixels become 2. A side of one pixel
    // throws.
    Image half(_width / 2, _height / 2);
    for (int y = 0; y + 1 < _height; y += 2)
        for (int x = 0; x + 1 < _width; x += 2)
            half.at(x / 2, y / 2) = average(at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1));
    return half;
}

// Clamping repeats the edge: with 4 columns and an extrusion of 2, columns -2 to 5 read from 0 to
// 3. `other` must not be empty, and this image needs room for the extrusion on all sides, which
// pack() leaves in its cells.
void Image::paste(const Image& other, int x, int y, int extrusion) {
    const Box area = other.box().grown(extrusion);
    for (int row = area.y; row < area.bottom(); ++row) {
        const int fromRow = std::clamp(row, 0, other._height - 1);
        for (int column = area.x; column < area.right(); ++column)
            at(x + column, y + row) = other.at(std::clamp(column, 0, other._width - 1), fromRow);
    }
}

}  // namespace bake
