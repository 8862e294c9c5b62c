#include "tools/bake/sound/Hearing.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/sound/Biquad.h"

namespace bake::sound {
namespace {

// The pitch is found at half the sample rate, which is plenty for a voice and four times quicker.
constexpr size_t HALVING = 2;
constexpr double RATE = static_cast<double>(SAMPLE_RATE) / HALVING;
constexpr double LOWEST_HERTZ = 60, HIGHEST_HERTZ = 700;
constexpr double WINDOW_SECONDS = 0.03;
/// How unlike itself a moment may be one period later: a voice is at most VOICED so; a period
/// that is CLEAR, or NEARLY as clear as the best, is as good as it.
constexpr double VOICED = 0.3, CLEAR = 0.15, NEARLY = 0.05;
/// Moments this far under the loudest one are breath and echo.
constexpr double QUIET_DECIBELS = -30;
constexpr double SMALL_SPEAKER_HERTZ = 300;

Samples halved(const Samples& samples) {
    Samples smooth = samples;
    Biquad::lowPass(RATE * 0.4).apply(smooth);
    Samples half;
    half.reserve(smooth.size() / HALVING);
    for (size_t i = 0; i < smooth.size(); i += HALVING) half.push_back(smooth[i]);
    return half;
}

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const double place = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<size_t>(place);
    const size_t above = std::min(below + 1, values.size() - 1);
    return std::lerp(values[below], values[above], place - static_cast<double>(below));
}

std::vector<double> voiced(const Samples& samples) {
    std::vector<double> pitches = pitchTrack(samples);
    std::erase(pitches, 0.0);
    return pitches;
}

/// The pitch of one window, by how unlike itself it is at each lag, or 0.
double pitchAt(const float* window, size_t length, size_t shortest, size_t longest) {
    std::vector<double> unlikeness(longest + 2, 1);
    double sum = 0;
    for (size_t lag = 1; lag < unlikeness.size(); ++lag) {
        double difference = 0;
        for (size_t j = 0; j < length; ++j) {
            const double step = window[j] - window[j + lag];
            difference += step * step;
        }
        sum += difference;
        unlikeness[lag] = sum > 0 ? difference * static_cast<double>(lag) / sum : 1;
    }
    // The shortest period that is nearly as good as the best: a longer one that is as good is
    // the same period twice.
    const double lowest = *std::min_element(&unlikeness[shortest], &unlikeness[longest + 1]);
    if (lowest >= VOICED) return 0;
    const double enough = std::max(CLEAR, lowest + NEARLY);
    size_t best = shortest;
    while (unlikeness[best] >= enough) ++best;
    while (best < longest && unlikeness[best + 1] < unlikeness[best]) ++best;
    // Between the samples, where a parabola through three of them is lowest.
    const double before = unlikeness[best - 1], at = unlikeness[best], after = unlikeness[best + 1];
    const double bend = before - 2 * at + after;
    const double shift = bend > 0 ? std::clamp((before - after) / (2 * bend), -1.0, 1.0) : 0;
    const double hertz = RATE / (static_cast<double>(best) + shift);
    return hertz <= HIGHEST_HERTZ ? hertz : 0;
}

}  // namespace

std::vector<double> pitchTrack(const Samples& samples) {
    const Samples half = halved(samples);
    const auto window = static_cast<size_t>(WINDOW_SECONDS * RATE);
    const auto shortest = static_cast<size_t>(RATE / HIGHEST_HERTZ);
    const auto longest = static_cast<size_t>(RATE / LOWEST_HERTZ);
    const auto step = static_cast<size_t>(PITCH_STEP_SECONDS * RATE);
    const size_t reach = window + longest + 2;
    std::vector<double> power;
    for (size_t start = 0; start + reach <= half.size(); start += step) {
        double sum = 0;
        for (size_t j = 0; j < window; ++j) sum += half[start + j] * half[start + j];
        power.push_back(sum);
    }
    const double loudest = power.empty() ? 0 : *std::ranges::max_element(power);
    std::vector<double> pitches(power.size(), 0);
    for (size_t i = 0; i < power.size(); ++i) {
        if (power[i] <= loudest * fromDecibels(2 * QUIET_DECIBELS)) continue;
        pitches[i] = pitchAt(&half[i * step], window, shortest, longest);
    }
    return pitches;
}

double pitchSpan(const Samples& samples) {
    const std::vector<double> pitches = voiced(samples);
    if (pitches.size() < 2) return 0;
    return 12 * std::log2(quantile(pitches, 0.95) / quantile(pitches, 0.05));
}

double middlePitch(const Samples& samples) {
    const std::vector<double> pitches = voiced(samples);
    return pitches.empty() ? 0 : quantile(pitches, 0.5);
}

double smallSpeakerLoss(const Clip& clip) {
    double all = 0, kept = 0;
    for (const Samples& channel : clip) {
        Biquad speaker = Biquad::highPass(SMALL_SPEAKER_HERTZ);
        for (const float sample : channel) {
            const double heard = speaker(sample);
            all += sample * sample;
            kept += heard * heard;
        }
    }
    return kept > 0 ? 10 * std::log10(all / kept) : 0;
}

}  // namespace bake::sound
