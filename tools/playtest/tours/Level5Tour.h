#pragma once

#include "tools/playtest/core/Tour.h"

namespace playtest {

/// Plays chest surgery, whose first scene is on screen, until the map is back. It needs the gems for
/// the drain and the binder.
void playLevel5(Tour& tour);

}  // namespace playtest
