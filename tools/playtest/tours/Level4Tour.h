#pragma once

#include "tools/playtest/core/Tour.h"

namespace playtest {

/// Plays arm surgery, whose first scene is on screen, until the map is back. It needs the gems for
/// the knife. The first binder is free; another is unlocked as its badge offers.
void playLevel4(Tour& tour, int binder = 1);

}  // namespace playtest
