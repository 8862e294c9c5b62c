#pragma once

#include <string>

#include "tools/bake/core/Variant.h"
#include "tools/bake/image/Atlas.h"

namespace bake {

/// Carries a drawing's coordinates into a skeleton's, in points. y still points down.
struct Placement {
    double zoom = 1;
    double x = 0, y = 0;  ///< where the drawing's (0, 0) lands

    double mapX(double drawnX) const { return x + zoom * drawnX; }
    double mapY(double drawnY) const { return y + zoom * drawnY; }
};

/// A whole SVG source; `zoom` is in pixels to a point. Throws BakeError.
Image renderDrawing(Job& job, const std::string& path, const Variant& variant, double zoom);

/// All that `markup` paints, wherever that is, as a frame whose content is its ink.
Frame renderInk(const std::string& markup, const Placement& placement);

}  // namespace bake
