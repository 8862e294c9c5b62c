#pragma once

#include <random>
#include <vector>

#include "engine/core/Geometry.h"

namespace playtest {

/// The monkey's whims. It has a generator of its own, which the game's draws do not disturb.
class Dice {
public:
    explicit Dice(uint32_t seed) : _generator(seed) {}

    /// From `least` to `most`, both included.
    int roll(int least, int most) {
        return least + static_cast<int>(_generator() % static_cast<unsigned>(most - least + 1));
    }
    float between(float least, float most) {
        constexpr int GRAIN = 1 << 20;
        return least + (most - least) * static_cast<float>(roll(0, GRAIN)) / GRAIN;
    }
    bool chance(float probability) { return between(0, 1) < probability; }
    engine::Vec2 pointIn(const engine::Rect& area) {
        return {between(area.minX(), area.maxX()), between(area.minY(), area.maxY())};
    }
    /// There must be something to choose.
    template <class T>
    T pick(const std::vector<T>& choices) {
        return choices[roll(0, static_cast<int>(choices.size()) - 1)];
    }

private:
    std::mt19937 _generator;
};

}  // namespace playtest
