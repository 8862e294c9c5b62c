#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int SAMPLE_RATE = 44100;

/// One channel of sound at SAMPLE_RATE; full scale is 1.
using Samples = std::vector<float>;
/// A mono or stereo sound. Its channels are equally long.
using Clip = std::vector<Samples>;

size_t toSamples(double seconds);
double toSeconds(size_t samples);
double fromDecibels(double decibels);
double toDecibels(double amplitude);

/// A value that glides through evenly spaced, positive points, by equal ratios as pitch is heard.
struct Glide {
    std::vector<double> points;

    /// The value at `progress`, which runs from 0 to 1.
    double at(double progress) const;
};

}  // namespace bake::sound
