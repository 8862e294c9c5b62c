#pragma once

#include "tools/playtest/tours/MiniGamePlayer.h"

namespace playtest {

/// Each of these jumps without a fault from now until the clock runs out, at a child's pace.
void hopUntilTimeIsUp(Tour& tour, const MiniGamePlayer& player);
void climbUntilTimeIsUp(Tour& tour, const MiniGamePlayer& player);

}  // namespace playtest
