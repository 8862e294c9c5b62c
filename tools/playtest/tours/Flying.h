#pragma once

#include "tools/playtest/core/Tour.h"

namespace playtest {

/// From the chooser: flies one careful round, and comes back to the chooser. Answers the gems won.
int earnGemsByFlying(Tour& tour);

}  // namespace playtest
