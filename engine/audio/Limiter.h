#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Everything is mixed at half its volume, so that several loud sounds at once still add up without
/// clipping, and is brought back to its own level here. The sound is held back by two milliseconds,
/// in which the gain glides down ahead of a sum that would pass the ceiling; it comes back within a
/// few hundredths of a second. A gain that dropped at once would itself be heard as a click.
/// One that `rises` opens within a few milliseconds of the first sound that it is given: what
/// carries on in the middle of a sound would otherwise start with a click.
class Limiter {
public:
    static constexpr float HEADROOM = 0.5f;
    /// Just under full scale, -1 dBFS.
    static constexpr float CEILING = 0.89f;
    static constexpr size_t LOOKAHEAD = 88;

    explicit Limiter(int sampleRate, bool rises = false);

    /// Works in place on interleaved stereo frames.
    void process(int16_t* samples, size_t count);

private:
    using Frame = std::array<int16_t, 2>;

    float _release;
    float _rise;
    float _opening;
    float _recovered = 1;
    size_t _next = 0;
    std::array<Frame, LOOKAHEAD> _held{};
    std::array<float, LOOKAHEAD> _allowed{};
    std::array<float, LOOKAHEAD> _gains{};
};

}  // namespace engine
