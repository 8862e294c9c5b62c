/*
 * Makes tones and noises from a Gesture. One shared loop walks the samples and applies shape, soft
 * edges and flutter, while the tone or the noise supplies the bare sample through a lambda. These
 * lambdas carry a phase or filter memory from one call to the next, so the samples must be worked
 * out in order.
 */
#include "tools/bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

using std::numbers::pi;

constexpr double EDGE_SECONDS = 0.003;  // any quicker start or stop is heard as a click
// A swing of 6% either way, about a semitone.
constexpr double VIBRATO_DEPTH = 0.06;
constexpr double FLUTTER_DEPTH = 0.7;
// Also the highest pitch that the filter is tuned to.
constexpr double HIGHEST_OVERTONE = 9000;

struct Partial {
    double ratio;
    double strength;
    double damping = 0;  ///< how much sooner than the whole tone it dies
};

std::vector<Partial> partialsOf(Wave wave) {
    switch (wave) {
        case Wave::Sine: break;
        case Wave::Soft: return {{1, 1}, {2, .3}, {3, .16}, {4, .05}};
        case Wave::Reed: return {{1, 1}, {2, .7}, {3, .6}, {4, .35}, {5, .28}, {6, .14}, {7, .08}};
        // The ratios are not whole numbers, which gives the metallic ring. The higher a partial,
        // the sooner it dies: the last has fallen to exp(-9) of its strength by the end.
        case Wave::Bell: return {{1, 1}, {2.01, .25, 2}, {2.76, .25, 4}, {5.4, .08, 9}};
    }
    return {{1, 1}};
}

double shapeAt(Shape shape, double progress) {
    switch (shape) {
        case Shape::Pluck: return std::exp(-3 * progress) * (1 - progress);
        case Shape::Swell: return std::sin(pi * progress);
        // Full after a fifteenth of the length, and falling over the last quarter.
        case Shape::Hold: return std::min({1.0, progress * 15, (1 - progress) * 4});
        // Starts at 0.15, climbs to just above 1 at about 87% of the length, then drops to 0.
        case Shape::Grow: return std::min(0.15 + progress, (1 - progress) * 8);
    }
    return 0;
}

/// Calls `source(time, progress)` for each sample, and gives the result the gesture's shape.
template <typename Source>
Samples perform(const Gesture& gesture, Source source) {
    Samples out(toSamples(gesture.seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = toSeconds(i), progress = time / gesture.seconds;
        const double edge = std::min(1.0, std::min(time, gesture.seconds - time) / EDGE_SECONDS);
        // The squared sine peaks twice in each turn, so pi rather than 2 * pi gives `flutter` dips
        // a second. At a dip 0.3 of the level is left.
        const double dip = FLUTTER_DEPTH * std::pow(std::sin(pi * gesture.flutter * time), 2);
        const double level = shapeAt(gesture.shape, progress) * edge * (1 - dip);
        out[i] = static_cast<float>(source(time, progress) * level);
    }
    return out;
}

/// A state-variable filter, which stays stable while its pitch glides.
class Resonator {
public:
    struct Output {
        double band;
        double low;
    };

    Output feed(double in, double hertz, double sharpness) {
        // The tangent grows without bound towards half the sample rate; the cap on the pitch keeps
        // away from there.
        const double g = std::tan(pi * std::min(hertz, HIGHEST_OVERTONE) / SAMPLE_RATE);
        // Solves for band and low of the same sample together, with no delay of one sample in the
        // loop. The sharpness must not be 0.
        const double band = (_band + g * (in - _low)) / (1 + g * (g + 1 / sharpness));
        const double low = _low + g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {band, low};
    }

private:
    // What the two integrators remember between samples, not the last outputs.
    double _band = 0;
    double _low = 0;
};

}  // namespace

double Dice::roll() {
    // The standard fixes the engine's numbers but not those of its distributions, hence the
    // scaling by hand: 0 becomes -1 and the maximum 1.
    return 2 * static_cast<double>(_engine()) / std::mt19937::max() - 1;
}

Samples tone(const Gesture& gesture, Wave wave, double vibrato) {
    const std::vector<Partial> partials = partialsOf(wave);
    double phase = 0;
    return perform(gesture, [&](double time, double progress) {
        const double wobble = 1 + VIBRATO_DEPTH * std::sin(2 * pi * vibrato * time);
        const double hertz = gesture.hertz.at(progress) * wobble;
        // Summed step by step because the pitch moves. With hertz * time, a glide from 200 to 400
        // over a second would end up sounding at 600.
        phase += 2 * pi * hertz / SAMPLE_RATE;
        double sum = 0;
        for (const auto& [ratio, strength, damping] : partials) {
            // Relies on the ratios rising. A reed at 2000 Hz keeps four partials, as the fifth
            // would lie at 10000.
            if (ratio * hertz > HIGHEST_OVERTONE) break;
            sum += strength * std::exp(-damping * progress) * std::sin(phase * ratio);
        }
        return sum;
    });
}

Samples noise(const Gesture& gesture, double sharpness, Dice& dice) {
    // A band filter alone lets through a fizz far above its pitch; the second filter takes it off.
    constexpr double FIZZ_RATIO = 2, FLAT = 0.7;
    Resonator band, soften;
    return perform(gesture, [&](double, double progress) {
        const double hertz = gesture.hertz.at(progress);
        // One roll for each sample, so a change in this noise's length shifts the numbers that
        // later users of the dice get.
        const double hiss = band.feed(dice.roll(), hertz, sharpness).band;
        return soften.feed(hiss, hertz * FIZZ_RATIO, FLAT).low;
    });
}

}  // namespace bake::sound
