#pragma once

#include "tools/playtest/core/Tour.h"

namespace playtest {

enum class Shake { Pointer, Key, Sensor };

/// Plays the injection level that is on screen, to the map. A locked plaster is unlocked first.
void playLevel3(Tour& tour, Shake shake = Shake::Pointer, int plaster = 1);

}  // namespace playtest
