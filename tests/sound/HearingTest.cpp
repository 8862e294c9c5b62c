// The measures by which the narrator is judged, on sounds whose answers are known.
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "tools/bake/sound/Hearing.h"
#include "tools/bake/sound/Synth.h"
#include "tools/bake/sound/VoiceReport.h"

namespace {

using namespace bake::sound;
using testing::Each, testing::Eq;

/// A buzz like a voice's: every harmonic up to 4 kHz, at a pitch that glides by equal ratios.
Samples buzz(double seconds, double fromHertz, double toHertz) {
    Samples samples(toSamples(seconds));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double hertz = fromHertz * std::pow(toHertz / fromHertz, toSeconds(i) / seconds);
        phase += 2 * std::numbers::pi * hertz / SAMPLE_RATE;
        double sum = 0;
        for (int harmonic = 1; harmonic * hertz < 4000; ++harmonic) {
            sum += std::sin(harmonic * phase) / harmonic;
        }
        samples[i] = static_cast<float>(0.2 * sum);
    }
    return samples;
}

Samples sine(double hertz) {
    Samples samples(toSamples(1));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * hertz * toSeconds(i)));
    }
    return samples;
}

TEST(Hearing, FollowsThePitchOfAVoiceFromAManToAChild) {
    for (const double hertz : {90.0, 180.0, 420.0}) {
        SCOPED_TRACE(hertz);
        EXPECT_NEAR(middlePitch(buzz(0.5, hertz, hertz)), hertz, hertz * 0.01);
        EXPECT_LT(pitchSpan(buzz(0.5, hertz, hertz)), 0.2);
    }
    // A glide over an octave: its 5th to 95th percentile covers nine tenths of it, but for the
    // last moment, which no window of the length of a low period fits.
    EXPECT_NEAR(pitchSpan(buzz(2, 150, 300)), 12 * 0.9, 0.5);
    EXPECT_NEAR(pitchSpan(buzz(2, 300, 150)), 12 * 0.9, 0.5);
}

TEST(Hearing, FindsNoPitchInAHissOrInSilence) {
    Dice dice;
    const Samples hiss = noise({.seconds = 0.5, .hertz = {{3000}}, .shape = Shape::Hold}, 1, dice);
    EXPECT_THAT(pitchTrack(hiss), Each(Eq(0)));
    EXPECT_THAT(pitchTrack(Samples(toSamples(0.5))), Each(Eq(0)));
    EXPECT_EQ(pitchSpan(hiss), 0);
}

TEST(Hearing, ASmallSpeakerLosesTheLowNotesAndKeepsTheConsonants) {
    const struct {
        double hertz, least, most;
    } cases[] = {{100, 18, 21}, {300, 2.5, 3.5}, {2000, 0, 0.1}};
    for (const auto& tone : cases) {
        SCOPED_TRACE(tone.hertz);
        const double loss = smallSpeakerLoss({sine(tone.hertz)});
        EXPECT_GE(loss, tone.least);
        EXPECT_LE(loss, tone.most);
    }
}

TEST(Hearing, CountsTheWordsAsTheyAreRead) {
    EXPECT_EQ(countWords("Our friend has a hurt nose. Let's make it better!"), 10u);
    EXPECT_EQ(countWords("Go!"), 1u);
    EXPECT_EQ(countWords("Wait - one, two ... three"), 4u);
}

}  // namespace
