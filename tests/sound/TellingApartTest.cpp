// Effects that stand for different actions must not sound alike, and must carry on a small
// loudspeaker.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "tests/sound/Listener.h"
#include "tools/bake/sound/Mixing.h"

namespace {

using namespace bake::sound;

const std::string ASSETS = ASSET_FOLDER "/";

constexpr size_t FRAME = 2048;  // 46 ms
constexpr size_t HOP = 512;
constexpr double LOWEST_BAND = 100, HIGHEST_BAND = 11000, BANDS_AN_OCTAVE = 6;
constexpr int OCTAVE = 6;  // bands
constexpr int LAG = 4;     // hops: 46 ms
/// Two sounds that look more alike than this are heard as one sound, perhaps at another pitch.
constexpr double LOOK_ALIKE = 0.55;

using Spectrum = std::vector<double>;

/// The power at each of FRAME / 2 frequencies, FFT by halving.
Spectrum powerOf(std::vector<std::complex<double>> x) {
    const size_t n = x.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const auto turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k, w *= turn) {
                const auto odd = w * x[start + k + length / 2];
                x[start + k + length / 2] = x[start + k] - odd;
                x[start + k] += odd;
            }
        }
    }
    Spectrum power(n / 2);
    for (size_t i = 0; i < power.size(); ++i) power[i] = std::norm(x[i]);
    return power;
}

/// The power spectrum of each frame, HOP samples apart, through a Hann window.
std::vector<Spectrum> framesOf(const Samples& samples) {
    std::vector<Spectrum> frames;
    for (size_t start = 0; start == 0 || start + FRAME / 2 < samples.size(); start += HOP) {
        std::vector<std::complex<double>> x(FRAME);
        for (size_t i = 0; i < FRAME && start + i < samples.size(); ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / FRAME);
            x[i] = samples[start + i] * hann;
        }
        frames.push_back(powerOf(std::move(x)));
    }
    return frames;
}

double hertzOf(size_t bin) {
    return static_cast<double>(bin) * SAMPLE_RATE / FRAME;
}

/// What the eye sees of a sound: each frame's amplitude in sixth-octave bands, the loudest one 1.
using Picture = std::vector<std::vector<double>>;

Picture pictureOf(const Samples& samples) {
    const int bands = static_cast<int>(std::log2(HIGHEST_BAND / LOWEST_BAND) * BANDS_AN_OCTAVE);
    Picture picture;
    double loudest = 0;
    for (const Spectrum& frame : framesOf(samples)) {
        std::vector<double> row(bands);
        for (size_t bin = 0; bin < frame.size(); ++bin) {
            const double band = std::log2(hertzOf(bin) / LOWEST_BAND) * BANDS_AN_OCTAVE;
            if (band >= 0 && band < bands) row[static_cast<size_t>(band)] += frame[bin];
        }
        for (double& cell : row) loudest = std::max(loudest, cell = std::sqrt(cell));
        picture.push_back(std::move(row));
    }
    for (auto& row : picture) {
        for (double& cell : row) cell /= loudest;
    }
    return picture;
}

double cellOf(const Picture& picture, int frame, int band) {
    const bool inside = frame >= 0 && frame < static_cast<int>(picture.size()) && band >= 0 &&
                        band < static_cast<int>(picture[0].size());
    return inside ? picture[frame][band] : 0;
}

double normOf(const Picture& picture) {
    double sum = 0;
    for (const auto& row : picture) {
        for (double cell : row) sum += cell * cell;
    }
    return std::sqrt(sum);
}

/// From 0 to 1, the same: how well the two pictures match at best, with one moved by up to an
/// octave in pitch and LAG in time.
double likeness(const Samples& a, const Samples& b) {
    const Picture first = pictureOf(a), second = pictureOf(b);
    const int frames = static_cast<int>(first.size()), bands = static_cast<int>(first[0].size());
    const double norms = normOf(first) * normOf(second);
    double best = 0;
    for (int shift = -OCTAVE; shift <= OCTAVE; ++shift) {
        for (int lag = -LAG; lag <= LAG; ++lag) {
            double sum = 0;
            for (int f = 0; f < frames; ++f) {
                for (int band = 0; band < bands; ++band) {
                    sum += first[f][band] * cellOf(second, f + lag, band + shift);
                }
            }
            best = std::max(best, sum / norms);
        }
    }
    return best;
}

/// The share of the sound's power between two pitches.
double shareBetween(const Samples& samples, double low, double high) {
    double inside = 0, all = 0;
    for (const Spectrum& frame : framesOf(samples)) {
        for (size_t bin = 0; bin < frame.size(); ++bin) {
            all += frame[bin];
            if (hertzOf(bin) >= low && hertzOf(bin) < high) inside += frame[bin];
        }
    }
    return inside / all;
}

Samples glide(double from, double to, double seconds) {
    Samples out(toSamples(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(out.size());
        phase += 2 * std::numbers::pi * from * std::pow(to / from, progress) / SAMPLE_RATE;
        out[i] = static_cast<float>(std::sin(phase) * (1 - progress));
    }
    return out;
}

TEST(Likeness, SeesTheSameSoundAtAnotherPitchAndNotAnotherSound) {
    const Samples chirp = glide(600, 900, 0.12), whistle = glide(2400, 2500, 0.5);
    Samples lateAndLower(toSamples(0.03));
    addInto(lateAndLower, atSpeed(chirp, {{0.75}}), lateAndLower.size());
    EXPECT_NEAR(likeness(chirp, chirp), 1, 1e-9);
    EXPECT_GT(likeness(chirp, lateAndLower), 0.85);
    EXPECT_NEAR(likeness(chirp, lateAndLower), likeness(lateAndLower, chirp), 1e-9);
    EXPECT_LT(likeness(chirp, whistle), LOOK_ALIKE);
}

using BakedEffects = Listener;

TEST_F(BakedEffects, ThoseOfDifferentActionsAreToldApart) {
    const struct {
        std::string first, second;
    } pairs[] = {
        // A tool lands in its tray; tweezers or pliers close on a bone.
        {"Level1/large_metal_clippers", "Level1/Large Metal Clippers"},
        {"Level1/large_metal_clippers", "Level1/place"},
        // A coin flies to the purse; iron jumps to the magnet.
        {"Public/coinend", "Level5/Metal hit"},
        {"Public/coinend", "Public/done"},
        // A button goes down; a cap comes off.
        {"Public/button", "Level2/plunger-pop-1"},
        // A towel pats; cotton rubs; gauze comes off its roll; the patient breathes.
        {"Level1/blanket", "Level2/swab"},
        {"Level1/blanket", "Level2/bandage"},
        {"Level1/blanket", "Public/respirator"},
        {"Level2/swab", "Level2/bandage"},
        {"Level2/swab", "Public/respirator"},
        {"Level2/bandage", "Public/respirator"},
    };
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(first + " and " + second);
        const Samples a = decode(ASSETS + "Sounds/" + first + ".mp3")[0];
        const Samples b = decode(ASSETS + "Sounds/" + second + ".mp3")[0];
        EXPECT_LT(likeness(a, b), LOOK_ALIKE);
    }
}

TEST_F(BakedEffects, TheHeartbeatHasItsBodyWhereASmallLoudspeakerPlays) {
    const Samples heart = decode(ASSETS + "Sounds/Level1/heart.mp3")[0];
    EXPECT_GT(shareBetween(heart, 300, 1000), 0.5);
}

}  // namespace
