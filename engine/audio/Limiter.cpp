#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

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
      _opening(rises ? 0 : 1) {
    _allowed.fill(1);
    _gains.fill(1);
}

void Limiter::process(int16_t* samples, size_t count) {
    for (int16_t* frame = samples; frame + 2 <= samples + count; frame += 2) {
        const int peak = std::max(std::abs(int{frame[0]}), std::abs(int{frame[1]}));
        const float loudest = static_cast<float>(peak) * MAKE_UP / FULL_SCALE;
        _allowed[_next] = loudest > CEILING ? CEILING / loudest : 1;

        // The lowest gain that any frame held back allows, reached gradually: the mean of the
        // last such gains is at most what the oldest frame allows when it leaves.
        const float lowest = *std::ranges::min_element(_allowed);
        _recovered = std::min(lowest, _recovered + (1 - _recovered) * _release);
        _gains[_next] = _recovered;
        const float gain =
            std::accumulate(_gains.begin(), _gains.end(), 0.0f) / static_cast<float>(LOOKAHEAD);

        const Frame in = {frame[0], frame[1]};
        const size_t oldest = (_next + 1) % LOOKAHEAD;
        const Frame out = _held[oldest];
        _held[_next] = in;
        _next = oldest;

        if (out[0] != 0 || out[1] != 0) _opening = std::min(1.0f, _opening + _rise);
        for (size_t i = 0; i < 2; ++i) {
            const float sample = std::round(out[i] * MAKE_UP * gain * _opening);
            frame[i] = static_cast<int16_t>(std::clamp(sample, -FULL_SCALE, FULL_SCALE));
        }
    }
}

}  // namespace engine
