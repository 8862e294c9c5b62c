/*
 * Holds two separately seeded generators, so that draws from one don't shift the sequence of the
 * other.
 */
#include "engine/core/Random.h"

#include <ctime>

namespace engine {

std::mt19937& randomGenerator() {
    static std::mt19937 generator(static_cast<uint32_t>(std::time(nullptr)));
    return generator;
}

std::mt19937& decorationGenerator() {
    // The complement gives this generator a different seed.
    static std::mt19937 generator(~static_cast<uint32_t>(std::time(nullptr)));
    return generator;
}

void seedRandom(uint32_t seed) {
    randomGenerator().seed(seed);
    decorationGenerator().seed(~seed);
}

}  // namespace engine
