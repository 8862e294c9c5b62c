#pragma once

#include "tools/playtest/core/Tour.h"

namespace playtest {

/// Plays chest surgery, whose first scene is on screen, until the map is back. It needs the gems
/// for the drain and the binder; any design but the first also costs coins.
void playLevel5(Tour& tour, int binder = 1);

}  // namespace playtest
