#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Everything is mixed at half its volume, so that several loud sounds at once still add up without
/// clipping, and is brought back to its own level here. Where the sum would pass the ceiling, the
/// gain drops at once to keep it under, and comes back within a few hundredths of a second.
/// One that `rises` opens within a few milliseconds of the first sound that it is given: what
/// carries on in the middle of a sound would otherwise start with a click.
class Limiter {
public:
    static constexpr float HEADROOM = 0.5f;
    /// Just under full scale, -1 dBFS.
    static constexpr float CEILING = 0.89f;

    explicit Limiter(int sampleRate, bool rises = false);

    /// Works in place on interleaved frames of `channels` samples.
    void process(int16_t* samples, size_t count, int channels);
    float getGain() const { return _gain; }

private:
    float _release;
    float _rise;
    float _gain = 1;
    float _opening;
};

}  // namespace engine
