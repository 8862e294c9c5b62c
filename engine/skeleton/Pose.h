#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// Where the file and the movement put a bone, relative to its parent.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    std::optional<float> opacity;  ///< Only while a track gives one.
    int display = 0;               ///< -1 shows none.
    int z = 0;
};

}  // namespace engine
