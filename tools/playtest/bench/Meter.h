#pragma once

#include <cstdio>

namespace playtest {

class Game;

/// From now on the game loads as it does in a window, and writes a `Sample` of each step to the
/// file.
void attachMeter(Game& game, std::FILE* samples);

}  // namespace playtest
