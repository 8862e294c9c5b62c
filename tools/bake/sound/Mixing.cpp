/*
 * Changes, mixes and levels plain vectors of samples, and keeps nothing between calls. The room is
 * built from the local echo and all-pass filters, which are laid together with addInto() and
 * brought down with amplify(). The levelling measures a clip first and then gives all its channels
 * the same gain.
 */
#include "tools/bake/sound/Mixing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/sound/Measure.h"

namespace bake::sound {
namespace {

/// The sound between two samples, by a Lanczos window. A `band` below 1 drops the highs that a
/// faster tape would fold back as noise.
double sampleAt(const Samples& samples, double place, double band) {
    constexpr double LOBES = 8;
    // A narrower band needs a wider window: a band of 0.5 takes in 16 samples on either side.
    // Places beyond the ends count as silence.
    const double reach = LOBES / band;
    const auto first = static_cast<size_t>(std::max(0.0, std::ceil(place - reach)));
    const size_t end = std::min(samples.size(), static_cast<size_t>(place + reach) + 1);
    double sum = 0;
    for (size_t i = first; i < end; ++i) {
        const double x = (static_cast<double>(i) - place) * band * std::numbers::pi;
        // The formula is 0 / 0 where x is 0; its limit there is 1.
        sum += samples[i] * (x == 0 ? 1 : LOBES * std::sin(x) * std::sin(x / LOBES) / (x * x));
    }
    // The weights add up to about 1 / band, so this keeps the level.
    return sum * band;
}

/// An echo that comes back every `delay` samples, softer and duller each time.
Samples echoes(const Samples& dry, size_t delay) {
    constexpr float FEEDBACK = 0.68f, DULLING = 0.35f;
    Samples out(dry.size());
    float dulled = 0;
    for (size_t i = delay; i < out.size(); ++i) {
        // Each pass keeps 65% of the echo and 35% of the smoothed past, so the highs fade faster
        // than the lows.
        dulled = std::lerp(out[i - delay], dulled, DULLING);
        out[i] = dry[i - delay] + FEEDBACK * dulled;
    }
    return out;
}

/// An all-pass filter, which blurs single echoes into a wash.
Samples blurred(const Samples& in, size_t delay) {
    constexpr float BLUR = 0.5f;
    Samples out(in.size());
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = -BLUR * in[i] + (i >= delay ? in[i - delay] + BLUR * out[i - delay] : 0);
    }
    return out;
}

}  // namespace

void amplify(Samples& samples, double decibels) {
    const auto factor = static_cast<float>(fromDecibels(decibels));
    for (float& sample : samples) sample *= factor;
}

void fadeOut(Samples& samples, size_t start, size_t length) {
    // This also cuts off whatever lay behind the fade, or adds silence if the sound was shorter.
    samples.resize(start + length);
    for (size_t i = 0; i < length; ++i) {
        // Squared below, so halfway through a quarter of the level is left, about 12 dB down.
        const float left = 1 - static_cast<float>(i) / static_cast<float>(length);
        samples[start + i] *= left * left;
    }
}

void addInto(Samples& mix, const Samples& layer, size_t start) {
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

Samples atSpeed(const Samples& samples, const Glide& speed) {
    if (speed.points == std::vector{1.0}) return samples;
    const auto length = static_cast<double>(samples.size());
    Samples out;
    // The speed is looked up by the place in the source, not in the result. It must stay above 0,
    // or the loop would not end. A step of 2 halves the band; a step below 1 leaves it whole.
    for (double place = 0; place < length;) {
        const double step = speed.at(place / length);
        out.push_back(static_cast<float>(sampleAt(samples, place, std::min(1.0, 1 / step))));
        place += step;
    }
    return out;
}

Samples inRoom(const Samples& samples, double amount) {
    constexpr double RING_SECONDS = 0.8;
    // These delays and those below are primes, so that repeats seldom fall on the same sample.
    constexpr size_t ECHO_DELAYS[] = {1117, 1277, 1423, 1559, 1693};
    constexpr size_t BLUR_DELAYS[] = {557, 337, 223};
    Samples out = samples, wash;
    // The filters return as many samples as they get, so the silence added here is where the echo
    // rings out.
    out.resize(samples.size() + toSamples(RING_SECONDS));
    for (size_t delay : ECHO_DELAYS) addInto(wash, echoes(out, delay), 0);
    for (size_t delay : BLUR_DELAYS) wash = blurred(wash, delay);
    // Five unlike echoes add up in power rather than in height, hence the square root.
    amplify(wash, toDecibels(amount / std::sqrt(std::size(ECHO_DELAYS))));
    addInto(out, wash, 0);
    return out;
}

Samples withoutSilentEnds(const Samples& samples) {
    const Span span = audibleSpan({samples});
    return {samples.data() + span.begin, samples.data() + span.end};
}

Samples foldedIntoLoop(const Samples& samples, size_t length) {
    Samples loop(length);
    // With a length of 1000, sample 2300 is added to sample 300. A shorter sound leaves silence at
    // the end.
    for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

void setLoudness(Clip& clip, double target) {
    // The smaller gain wins. A clip at -20 with its peak at -6 and a target of -15 asks for 5 dB,
    // but gets 2.
    const double gain = std::min(target - loudness(clip), PEAK_CEILING - peak(clip));
    for (Samples& channel : clip) amplify(channel, gain);
}

}  // namespace bake::sound
