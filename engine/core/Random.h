#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's one generator, seeded with the calendar time at start.
std::mt19937& randomGenerator();
/// For what only decorates, such as particles, so that it never changes the course of a game.
std::mt19937& decorationGenerator();
void seedRandom(uint32_t seed);

}  // namespace engine
