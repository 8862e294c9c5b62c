#pragma once

#include "tools/playtest/tours/MiniGamePlayer.h"

namespace playtest {

/// Sorts toys until the clock has run out, in a round that has begun.
void sortToys(Tour& tour, const MiniGamePlayer& player);

}  // namespace playtest
