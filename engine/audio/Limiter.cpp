#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float FULL_SCALE = std::numeric_limits<int16_t>::max();
constexpr float MAKE_UP = 1 / Limiter::HEADROOM;
/// How long the gain takes to come most of the way back after a peak.
constexpr float RELEASE_SECONDS = 0.05f;
constexpr float RISE_SECONDS = 0.02f;

}  // namespace

Limiter::Limiter(int sampleRate, bool rises)
    : _release(1 - std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(sampleRate)))),
      _rise(1 / (RISE_SECONDS * static_cast<float>(sampleRate))),
      _opening(rises ? 0 : 1) {}

void Limiter::process(int16_t* samples, size_t count, int channels) {
    const auto width = static_cast<size_t>(channels);
    for (int16_t* frame = samples; frame + width <= samples + count; frame += width) {
        int peak = 0;
        for (size_t i = 0; i < width; ++i) peak = std::max(peak, std::abs(int{frame[i]}));
        const float loudest = static_cast<float>(peak) * MAKE_UP / FULL_SCALE;
        const float allowed = loudest > CEILING ? CEILING / loudest : 1;
        _gain = std::min(allowed, _gain + (1 - _gain) * _release);
        if (peak > 0) _opening = std::min(1.0f, _opening + _rise);  // From the first sound on.
        for (size_t i = 0; i < width; ++i) {
            const float sample = std::round(frame[i] * MAKE_UP * _gain * _opening);
            frame[i] = static_cast<int16_t>(std::clamp(sample, -FULL_SCALE, FULL_SCALE));
        }
    }
}

}  // namespace engine
