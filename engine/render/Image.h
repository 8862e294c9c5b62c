#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in memory, the first row at the top. Safe on any thread.
class Image {
public:
    /// What a picture file tells of itself without being decoded.
    struct Header {
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    Image() = default;
    Image(int width, int height, Color fill = Color::CLEAR);

    /// A PNG or JPEG file. Nothing when it is missing or malformed; `problem` gets the reason.
    static std::optional<Image> load(const std::string& path, std::string* problem = nullptr);
    static std::optional<Header> loadHeader(const std::string& path,
                                            std::string* problem = nullptr);
    /// How many pixels a PNG or JPEG file holds, told by its first bytes alone, so quickly; 0 when
    /// they don't tell. It is not checked that the rest of the file is whole.
    static size_t countPixels(const std::string& path);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// Clear outside the image.
    Color getPixel(int column, int row) const;
    void setPixel(int column, int row, Color color);
    std::span<Color> pixels() { return _pixels; }
    std::span<const Color> pixels() const { return _pixels; }
    bool isOpaque() const;

    /// Images are not premultiplied, except on their way to and from the graphics card.
    void premultiply();
    void unpremultiply();

    /// The bytes of a file; empty when encoding fails. A JPEG shows the image over black.
    std::string encodePng() const;
    std::string encodeJpeg() const;
    /// A PNG if the path ends in ".png", otherwise a JPEG. False, and an error line, on failure.
    bool save(const std::string& path) const;

private:
    bool contains(int column, int row) const;

    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

}  // namespace engine
