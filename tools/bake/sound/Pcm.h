/*
 * Converts between interleaved bytes, in the machine's own byte order, and a Clip with one vector
 * for each channel.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "tools/bake/sound/Clip.h"

// Raw sound, its channels interleaved, as programs and libraries hand it over.
namespace bake::sound {

inline constexpr float PCM16_FULL_SCALE = 32767;

/// `Sample` is float or int16_t.
template <typename Sample>
Clip fromPcm(std::string_view bytes, size_t channels) {
    constexpr float FULL_SCALE = std::is_integral_v<Sample> ? PCM16_FULL_SCALE : 1;
    // Whole division leaves out an incomplete frame at the end.
    const size_t length = bytes.size() / sizeof(Sample) / channels;
    Clip clip(channels, Samples(length));
    for (size_t i = 0; i < length * channels; ++i) {
        Sample sample;
        // Copied because the bytes need not be aligned for a Sample.
        std::memcpy(&sample, &bytes[i * sizeof sample], sizeof sample);
        // With two channels, sample 5 goes to channel 1, place 2.
        clip[i % channels][i / channels] = sample / FULL_SCALE;
    }
    return clip;
}

inline std::string toPcm16(const Clip& clip) {
    std::string bytes;
    // The first channel sets the length, so there must be one, and the others must be as long.
    for (size_t i = 0; i < clip[0].size(); ++i) {
        for (const Samples& channel : clip) {
            // Clamped before scaling, as a louder sample would not fit into 16 bits.
            const float scaled = std::clamp(channel[i], -1.0f, 1.0f) * PCM16_FULL_SCALE;
            const auto sample = static_cast<int16_t>(std::lround(scaled));
            bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample);
        }
    }
    return bytes;
}

}  // namespace bake::sound
