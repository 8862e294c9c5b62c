#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace contact {

struct Options {
    std::string asset;                  ///< relative to the asset root
    std::string movement;               ///< just this one, larger
    int moments = 0;                    ///< of a movement or of particles; 0 for the usual number
    std::vector<engine::Size> windows;  ///< for a layout; none for the usual one and the extremes
    bool boxes = false;                 ///< outline displays, widgets and frames
    bool all = false;                   ///< show what is hidden until the game shows it
    float zoom = 1;
    engine::Color backdrop{176, 208, 216};
};

}  // namespace contact
