#pragma once

#include "tools/playtest/core/Tour.h"

namespace playtest {

/// Makes a smoothie, from the first scene on screen until the map is back with one more photo. It
/// buys what the coins suffice for: a fruit first, then one decoration of each kind.
void playLevel6(Tour& tour);

}  // namespace playtest
