/*
 * Converts seconds to samples and decibels to amplitudes, both ways, and evaluates a Glide.
 */
#include "tools/bake/sound/Clip.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {

size_t toSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

double toSeconds(size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double toDecibels(double amplitude) {
    constexpr double FLOOR = 1e-9;
    // Zero has no logarithm, so silence comes out as -180 dB.
    return 20 * std::log10(std::max(amplitude, FLOOR));
}

double Glide::at(double progress) const {
    if (points.size() == 1) return points[0];
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    // Leaves a next point even at the end: for {100, 200, 400}, progress 1 gives from 1 and 200 *
    // 2 = 400.
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
    return points[from] *
           std::pow(points[from + 1] / points[from], place - static_cast<double>(from));
}

}  // namespace bake::sound
