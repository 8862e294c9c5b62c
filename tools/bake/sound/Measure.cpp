/*
 * Measures a clip's peak, its K-weighted loudness and the span in which it is heard. The limits of
 * that span follow from the peak, so a quiet clip is cut like a loud one.
 */
#include "tools/bake/sound/Measure.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/sound/Biquad.h"

namespace bake::sound {
namespace {

constexpr double LOUDNESS_WINDOW = 0.3;
constexpr double LUFS_OFFSET = -0.691;
constexpr double ONSET_BELOW_PEAK = -40;
constexpr double TAIL_BELOW_PEAK = -50;

// The two stages of the K-weighting of ITU-R BS.1770, at 44.1 kHz.
constexpr Biquad HEAD_SHELF{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
constexpr Biquad LOW_CUT{1, -2, 1, -1.98916967, 0.98919904};

}  // namespace

double peak(const Clip& clip) {
    float largest = 0;
    for (const Samples& channel : clip) {
        for (float sample : channel) largest = std::max(largest, std::abs(sample));
    }
    return toDecibels(largest);
}

double loudness(const Clip& clip) {
    // Mono counts as coming from two speakers, so its power is doubled; stereo channels count once
    // each.
    const double speakersPerChannel = 2.0 / static_cast<double>(clip.size());
    std::vector<double> power(clip[0].size());
    for (const Samples& channel : clip) {
        // Filters keep state between samples, so each channel starts with fresh copies.
        Biquad shelf = HEAD_SHELF, lowCut = LOW_CUT;
        for (size_t i = 0; i < channel.size(); ++i) {
            const double weighted = lowCut(shelf(channel[i]));
            power[i] += weighted * weighted * speakersPerChannel;
        }
    }
    const size_t window = toSamples(LOUDNESS_WINDOW);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        // A running sum over the last 0.3 s: the new sample enters and the oldest leaves. The
        // division below is by the full window even for shorter clips, so a steady 0.15 s measures
        // 3 dB lower than a long sound.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return LUFS_OFFSET + toDecibels(std::sqrt(loudest / static_cast<double>(window)));
}

Span audibleSpan(const Clip& clip) {
    const double top = peak(clip);
    const double onset = fromDecibels(top + ONSET_BELOW_PEAK);
    const double tail = fromDecibels(top + TAIL_BELOW_PEAK);
    Span span{.begin = clip[0].size()};
    for (const Samples& channel : clip) {
        for (size_t i = 0; i < channel.size(); ++i) {
            // Starts need to be louder than ends: with a peak of -6 dB the limits are -46 and -56
            // dB, which keeps a fading tail.
            if (std::abs(channel[i]) > onset) span.begin = std::min(span.begin, i);
            if (std::abs(channel[i]) > tail) span.end = std::max(span.end, i + 1);
        }
    }
    // In an all-zero clip nothing passes the limits and begin is still the clip's length; this
    // makes the span empty.
    span.begin = std::min(span.begin, span.end);
    return span;
}

}  // namespace bake::sound
