#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using cairo_t = struct _cairo;

namespace bake {

/// Pictures are drawn at this many pixels to a point, and halved for single density.
constexpr int DENSITY = 2;

/// Whole pixels or points, from a top left corner.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Box grown(int margin) const;
    Box within(const Box& limits) const;
    Box times(int factor) const;
    /// The smallest box that covers this one when everything is `divisor` times smaller.
    Box over(int divisor) const;
    bool operator==(const Box&) const = default;

    static Box around(double left, double top, double right, double bottom);
};

/// Pixels as cairo has them: 0xAARRGGBB, premultiplied.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    Box box() const { return {0, 0, _width, _height}; }
    uint32_t& at(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    uint32_t at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    void paint(const std::function<void(cairo_t*)>& painter);

    /// The box around all that is not clear.
    Box ink() const;
    /// Clear where `box` reaches beyond the image.
    Image cropped(const Box& box) const;
    Image halved() const;

    /// Copies `other` to (x, y), and repeats its edge pixels `extrusion` times around it.
    void paste(const Image& other, int x, int y, int extrusion);

    bool operator==(const Image&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
};

}  // namespace bake
