#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/rig/Clip.h"
#include "tools/bake/svg/Render.h"

namespace bake::rig {

/// In the skeleton's points, from its origin, with y pointing down as in a drawing.
struct Point {
    double x = 0, y = 0;
};

struct Part {
    std::string written;  ///< as the rig names it
    std::string drawing;
    std::string id;
    std::set<std::string> without;  ///< the ids in that drawing that move with other bones
};

struct Bone {
    std::string name;
    std::string parent;
    std::string after, before;
    std::optional<Point> joint;
    std::optional<Box> box;
    std::vector<Part> parts;
    Placement placement;  ///< of the drawings of its parts
    Variant variant;
    Json pose;  ///< rotation, scaleX, scaleY and opacity, where they are given
    int display = 0;

    /// The index of the display that shows the part. Throws BakeError.
    int displayNamed(const std::string& part) const;
    int displayCount() const { return parts.empty() && box ? 1 : static_cast<int>(parts.size()); }
};

/// A rig with all that it includes, in the coordinates of the finished skeleton.
struct Rig {
    std::vector<Bone> bones;  ///< in drawing order
    std::map<std::string, Clip> clips;
    std::vector<std::pair<std::string, Clip>> movements;
    std::optional<std::array<double, 4>> bounds;  ///< as a skeleton has them: y points up

    bool hasBone(const std::string& name) const;
    /// Throws BakeError.
    size_t indexOf(const std::string& bone) const;
};

}  // namespace bake::rig
