#pragma once

#include <cmath>
#include <numbers>

#include "tools/bake/sound/Clip.h"

namespace bake::sound {

/// A second-order filter, run one sample at a time.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }

    void apply(Samples& samples) {
        for (float& sample : samples) sample = static_cast<float>((*this)(sample));
    }

    /// Lets through what lies above `hertz`, and drops what lies below by 12 dB an octave.
    static Biquad highPass(double hertz, double q = std::numbers::sqrt2 / 2) {
        const auto [cosine, alpha] = corner(hertz, q);
        return normalised((1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2, 1 + alpha, -2 * cosine,
                          1 - alpha);
    }

    /// Lets through what lies below `hertz`, and drops what lies above by 12 dB an octave.
    static Biquad lowPass(double hertz, double q = std::numbers::sqrt2 / 2) {
        const auto [cosine, alpha] = corner(hertz, q);
        return normalised((1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2, 1 + alpha, -2 * cosine,
                          1 - alpha);
    }

    /// Raises or lowers by `decibels` everything below `hertz`.
    static Biquad lowShelf(double hertz, double decibels) {
        const double a = std::pow(10, decibels / 40);
        const auto [cosine, alpha] = corner(hertz, std::numbers::sqrt2 / 2);
        const double root = 2 * std::sqrt(a) * alpha;
        return normalised(
            a * ((a + 1) - (a - 1) * cosine + root), 2 * a * ((a - 1) - (a + 1) * cosine),
            a * ((a + 1) - (a - 1) * cosine - root), (a + 1) + (a - 1) * cosine + root,
            -2 * ((a - 1) + (a + 1) * cosine), (a + 1) + (a - 1) * cosine - root);
    }

    /// Raises or lowers by `decibels` everything above `hertz`.
    static Biquad highShelf(double hertz, double decibels) {
        const double a = std::pow(10, decibels / 40);
        const auto [cosine, alpha] = corner(hertz, std::numbers::sqrt2 / 2);
        const double root = 2 * std::sqrt(a) * alpha;
        return normalised(
            a * ((a + 1) + (a - 1) * cosine + root), -2 * a * ((a - 1) + (a + 1) * cosine),
            a * ((a + 1) + (a - 1) * cosine - root), (a + 1) - (a - 1) * cosine + root,
            2 * ((a - 1) - (a + 1) * cosine), (a + 1) - (a - 1) * cosine - root);
    }

    /// Raises or lowers by `decibels` a band around `hertz`, the narrower the higher `q`.
    static Biquad bell(double hertz, double decibels, double q) {
        const double a = std::pow(10, decibels / 40);
        const auto [cosine, alpha] = corner(hertz, q);
        return normalised(1 + alpha * a, -2 * cosine, 1 - alpha * a, 1 + alpha / a, -2 * cosine,
                          1 - alpha / a);
    }

private:
    struct Corner {
        double cosine, alpha;
    };

    static Corner corner(double hertz, double q) {
        const double omega = 2 * std::numbers::pi * hertz / SAMPLE_RATE;
        return {std::cos(omega), std::sin(omega) / (2 * q)};
    }

    static Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
        return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    }
};

}  // namespace bake::sound
