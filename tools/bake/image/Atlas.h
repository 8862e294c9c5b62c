#pragma once

#include <string>
#include <vector>

#include "tools/bake/image/Image.h"

namespace bake {

class Job;

/// A picture on its way into a sheet.
struct Frame {
    std::string name;
    Image image;  ///< at double density; a frame with nothing to show has none
    Box place;    ///< of the image, in points
    Box content;  ///< of the whole frame, in the same coordinates
};

/// A frame as large as `image`, without its clear border.
Frame trimmedFrame(std::string name, const Image& image);

struct Atlas {
    Image image;             ///< at double density
    std::vector<Box> rects;  ///< of each frame's image, in points
};

/// Equal images share their pixels. Throws BakeError if the frames don't fit one texture.
Atlas pack(const std::vector<Frame>& frames);

/// Writes "stem.plist" and its pictures.
void writeSheet(Job& job, const std::string& stem, const std::vector<Frame>& frames);

}  // namespace bake
