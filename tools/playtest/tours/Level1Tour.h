#pragma once

#include "tools/playtest/core/Tour.h"

namespace playtest {

/// Plays the drowning rescue, from its first scene to the map.
void playLevel1(Tour& tour);

}  // namespace playtest
