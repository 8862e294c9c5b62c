// The game's own sounds, as they come out of the mixer.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "Classes/framework/FinishLayer.h"
#include "tests/sound/Listener.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/sound/Measure.h"
#include "tools/bake/sound/Mixing.h"
#include "tools/bake/sound/VoiceReport.h"

namespace {

using namespace bake::sound;
using testing::AllOf, testing::Ge, testing::Le;

const std::string ASSETS = ASSET_FOLDER "/";
// Background music, which is exempt from the limits on effects and speech and has its own test for
// length, loudness and looping.
const std::vector<std::string> TUNES = {"Sounds/StartPage/LATIN SUMMER.mp3",
                                        "Sounds/Public/Happy Summer.mp3",
                                        "MiniGames/Sounds/bg_minigame.mp3"};

using BakedSounds = ::Listener;

/// A story must end within the four seconds that its picture is shown.
constexpr double STORY_SECONDS = 3.9;

bool isStory(const std::string& asset) {
    return asset.find("/3821V") != std::string::npos;
}

// The folder is tested first, so a file in Levels/VoiceOver/ gets 7 seconds even if its name looks
// like a story's.
double longestSeconds(const std::string& path) {
    if (path.starts_with("Levels/VoiceOver/")) return 7;  // a tip waits for a tap
    return isStory(path) ? STORY_SECONDS : 3.8;
}

// Copies the samples from `begin` up to but not including `end`; both must lie within the clip.
// The copy may be changed without touching the clip.
Samples excerpt(const Samples& samples, size_t begin, size_t end) {
    return {samples.data() + begin, samples.data() + end};
}

// The largest jump between two neighbouring samples, which is heard as a click. Fewer than two
// samples give 0.
float steepestStep(const Samples& samples) {
    float steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    return steepest;
}

TEST_F(BakedSounds, EffectsAndSpeechArePromptShortAndEvenlyLoud) {
    int heard = 0;
    for (const std::string& path : bake::listSources(ASSETS)) {
        if (!path.ends_with(".mp3") || std::ranges::count(TUNES, path)) continue;
        SCOPED_TRACE(path);
        const Clip clip = decode(ASSETS + path);
        const size_t length = clip[0].size();
        EXPECT_LE(toSeconds(length), longestSeconds(path));
        // At most 10 ms of silence may come first, or the sound would seem to lag behind its
        // cause.
        EXPECT_LE(toSeconds(audibleSpan(clip).begin), 0.01);
        EXPECT_LE(peak(clip), PEAK_CEILING + 1);
        // The lower bound keeps effects and speech at least 1.5 above the music, so that they are
        // not lost in it.
        EXPECT_THAT(loudness(clip), AllOf(Ge(MUSIC_LOUDNESS + 1.5), Le(SPEECH_LOUDNESS + 0.5)));
        // The last 20 samples must have died down to -45 dB; a louder end means that the sound was
        // still going on. The inner braces make a clip of one channel.
        EXPECT_LE(peak({excerpt(clip[0], length - 20, length)}), -45) << "it is cut off";
        ++heard;
    }
    // Without this, a folder with no matching sounds would pass.
    EXPECT_GT(heard, 0);
}

TEST_F(BakedSounds, ThePraiseOfAFinishedSceneIsOverWhenTheRewardsChimeStarts) {
    const Clip clip = decode(ASSETS + FinishLayer::PRAISE_SOUND);
    // Anything more than 30 dB below the peak, about 0.03 of it, counts as faded away, so a quiet
    // tail may overlap the chime.
    const double loud = fromDecibels(peak(clip) - 30);
    size_t end = 0;
    for (const Samples& channel : clip) {
        for (size_t i = 0; i < channel.size(); ++i) {
            // One past the last loud sample of whichever channel stays loud longest.
            if (std::abs(channel[i]) > loud) end = std::max(end, i + 1);
        }
    }
    // A silent clip would leave 0 here and meet the time limit for the wrong reason.
    EXPECT_GT(end, 0u);
    EXPECT_LE(toSeconds(end), FinishLayer::PRAISE_SECONDS);
}

TEST_F(BakedSounds, TheNarratorIsUnhurriedLivelyAndClearOnASmallSpeaker) {
    const std::string table = bake::readFile(ART_FOLDER "/narrator.speech").value();
    const std::vector<SpokenLine> lines = spokenLines("narrator.speech", table);
    ASSERT_GE(lines.size(), 15u);
    for (const SpokenLine& line : lines) {
        SCOPED_TRACE(line.asset);
        const VoiceFigures figures = measureVoice(decode(ASSETS + line.asset), line.words);
        EXPECT_LE(figures.smallSpeakerLoss, 3);
        // One or two words are too few to judge the range of the voice's pitch.
        if (figures.words >= 3) {
            EXPECT_GE(figures.pitchSpan, 7);
        }
        if (isStory(line.asset)) {
            // Ten words cannot be said at 2.5 a second in time: such a line fills the time.
            const double fastest = std::max(2.5, figures.words / (STORY_SECONDS - 0.1));
            EXPECT_GE(figures.wordsPerSecond, 2);
            EXPECT_LE(figures.wordsPerSecond, fastest);
        } else if (line.asset.starts_with("Levels/VoiceOver/") && figures.words > 1) {
            EXPECT_GE(figures.wordsPerSecond, 2);
            EXPECT_LE(figures.wordsPerSecond, 2.6);
        } else if (line.asset.starts_with("Levels/VoiceOver/")) {
            // A single word has no meaningful pace, so its length is limited instead.
            EXPECT_LT(figures.seconds, 0.9) << "\"ready\" and \"go\" come a second apart";
        }
    }
}

TEST_F(BakedSounds, TunesAreQuietAndLoopWithoutAGapOrAClick) {
    const size_t moment = toSamples(0.005), second = toSamples(1);
    for (const std::string& path : TUNES) {
        SCOPED_TRACE(path);
        // The length of one round, and so the index at which the second round must begin.
        const size_t seam = decode(ASSETS + path)[0].size();
        EXPECT_THAT(toSeconds(seam), AllOf(Ge(30), Le(60)));
        // One second more than a round, so that the start of the second round is recorded too.
        const Clip clip = playRoundAndRound(ASSETS + path, seam + second);
        ASSERT_EQ(clip[0].size(), seam + second);
        EXPECT_NEAR(loudness(clip), MUSIC_LOUDNESS, 0.5);
        for (const Samples& channel : clip) {
            Samples difference = excerpt(channel, seam, seam + second);
            // Subtracts the first second of round one from that of round two. If the loop is exact
            // almost nothing remains; a shift of a few samples leaves a clear rest.
            for (size_t i = 0; i < second; ++i) difference[i] -= channel[i];
            EXPECT_LE(peak({difference}), -60) << "the second round starts late or early";
            // Here -60 dB is a lower bound: the 5 ms on each side of the seam must contain sound,
            // as a gap would be heard on every round.
            EXPECT_GE(peak({excerpt(channel, seam - moment, seam)}), -60) << "silence before";
            EXPECT_GE(peak({excerpt(channel, seam, seam + moment)}), -60) << "silence after";
            // The excerpt holds just the last sample of one round and the first of the next, so
            // this measures the single jump across the seam. -46 dB is about 0.005 of full scale.
            EXPECT_LE(steepestStep(excerpt(channel, seam - 1, seam + 1)), fromDecibels(-46));
        }
    }
}

}  // namespace
