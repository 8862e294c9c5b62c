#pragma once

#include "tools/playtest/core/Tour.h"

namespace playtest {

/// Plays nose surgery, whose first scene is on screen, until the map is back. It needs the gems for
/// the gauze.
void playLevel2(Tour& tour);

}  // namespace playtest
