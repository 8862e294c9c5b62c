#pragma once

#include "tools/playtest/tours/MiniGamePlayer.h"

namespace playtest {

/// Bops the animals and spares the bombs until the clock has run out, in a round that has begun.
void bopAnimals(Tour& tour, const MiniGamePlayer& player);

}  // namespace playtest
