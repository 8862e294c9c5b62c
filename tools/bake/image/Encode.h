#pragma once

#include <string>

#include "tools/bake/image/Image.h"

namespace bake {

class Job;

/// With straight alpha, as the format demands.
std::string encodePng(const Image& image);

/// What is clear comes out white.
std::string encodeJpeg(const Image& image);

/// Writes "stem@2x.png" from the double-density `image`, and "stem.png"; or the same as ".jpg".
void writeBothDensities(Job& job, const std::string& stem, const std::string& extension,
                        const Image& image);

}  // namespace bake
