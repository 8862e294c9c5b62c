#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

namespace playtest {

/// How one run of the game is set up.
struct Options {
    engine::Size frame{640, 960};
    int model = 1;  ///< The patient, 1 to 4, for tours that have one.
    uint32_t seed = 1;
    int runs = 3;            ///< How often `playtest bench` plays each tour.
    int slowest = 0;         ///< How many of a slow scene's steps `playtest bench` lists.
    std::string shotFolder;  ///< Empty for no shots.
};

/// Ends a tour, and says why.
struct Failure {
    std::string reason;
};

}  // namespace playtest
