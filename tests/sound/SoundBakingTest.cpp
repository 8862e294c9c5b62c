/*
 * Bakes small recipes and scores, given as text, and judges the resulting MP3 files by length,
 * pitch, peak or their very bytes. The baking tests put their sources on a workbench, run the
 * baker over them and look at the errors it returns; where none are expected, they go on to decode
 * or compare the assets. One test stands apart and holds the loudness measure itself to a known
 * tone.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numbers>

#include "tests/sound/Listener.h"
#include "tools/bake/core/Baker.h"
#include "tools/bake/kinds/Kinds.h"
#include "tools/bake/sound/Hearing.h"
#include "tools/bake/sound/Measure.h"
#include "tools/bake/sound/Workbench.h"

namespace {

using namespace bake::sound;
using testing::AllOf, testing::Contains, testing::HasSubstr, testing::IsEmpty;

// At 120 quarter notes a minute, a bar of four lasts 2 s and a note without a length 0.5 s.
const std::string SCORE_HEAD = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

class SoundBaking : public Listener {
protected:
    std::vector<std::string> bakeAll(const std::map<std::string, std::string>& sources) {
        for (const auto& [path, text] : sources) _bench.put("art/" + path, text);
        const bake::BakeOptions options{_bench.pathOf("art"), _bench.pathOf("assets"), "", true};
        return bake::Baker(options, bake::allKinds()).run().errors;
    }

    Clip hear(const std::string& asset) { return decode(_bench.pathOf("assets/" + asset)); }
    std::string bytesOf(const std::string& asset) { return _bench.get("assets/" + asset); }

private:
    Workbench _bench;
};

// Takes the first channel only. Both ends must lie inside the clip, because at() throws even for
// the index one past the last sample.
Clip during(const Clip& clip, double from, double to) {
    return {Samples(&clip[0].at(toSamples(from)), &clip[0].at(toSamples(to)))};
}

// Counts the upward crossings of zero, one a period. In a window of 0.2 s, one crossing more or
// less makes 5 Hz, so the tests allow 6.
double hertzOf(const Clip& clip) {
    int rises = 0;
    for (size_t i = 1; i < clip[0].size(); ++i) rises += clip[0][i - 1] < 0 && clip[0][i] >= 0;
    return rises / toSeconds(clip[0].size());
}

TEST(Loudness, MeetsTheStandardsReferenceTone) {
    Samples sine(SAMPLE_RATE);
    for (size_t i = 0; i < sine.size(); ++i) {
        const double phase = 2 * std::numbers::pi * 1000 * toSeconds(i);
        sine[i] = static_cast<float>(fromDecibels(-23) * std::sin(phase));
    }
    EXPECT_NEAR(loudness({sine, sine}), -23, 0.1);
    EXPECT_NEAR(loudness({sine}), -23, 0.1);
}

TEST_F(SoundBaking, LayersKeepTheirTimePitchAndGain) {
    ASSERT_THAT(bakeAll({{"a.sfx",
                          "tone for=.5 hz=500 shape=hold at=.3  # the wait is cut off\n"
                          "tone for=.5 hz=400 shape=hold at=1.3 gain=-6 times=2 every=1 rise=12"}}),
                IsEmpty());
    const Clip clip = hear("a.mp3");
    // The 0.3 s before the first tone are dropped, so the second starts at 1 s and its repeat at 2
    // s. The repeat is 12 semitones up, at 800 Hz, and takes half the time: 2 + 0.25 = 2.25 s.
    EXPECT_NEAR(toSeconds(clip[0].size()), 2.25, 0.01);
    EXPECT_NEAR(hertzOf(during(clip, 0.1, 0.3)), 500, 6);
    EXPECT_NEAR(hertzOf(during(clip, 1.1, 1.3)), 400, 6);
    EXPECT_NEAR(hertzOf(during(clip, 2.02, 2.22)), 800, 6);
    EXPECT_LT(peak(during(clip, 0.6, 0.9)), -80);
    EXPECT_NEAR(peak(during(clip, 0.1, 0.3)) - peak(during(clip, 1.1, 1.3)), 6, 0.5);
}

TEST_F(SoundBaking, ALoopHasItsExactLengthAndRingsOnIntoItsStart) {
    ASSERT_THAT(bakeAll({{"held.abc", SCORE_HEAD + "%%MIDI program 46\nz2 z c|\n"},
                         {"rest.abc", SCORE_HEAD + "c z z2|z4|\n"},
                         {"beep.sfx", "loop .75\ntone for=.1 hz=500"}}),
                IsEmpty());
    // Two bars of four quarters at 0.5 s make 4 s, although all but the first quarter is rest.
    EXPECT_EQ(hear("rest.mp3")[0].size(), toSamples(4));
    EXPECT_EQ(hear("beep.mp3")[0].size(), toSamples(0.75));
    const Clip harp = hear("held.mp3");
    // The harp's only note starts at 1.5 s, so what sounds in the first 50 ms is its ring, carried
    // over from the end of the loop. Were it cut off there, the two peaks would differ widely.
    EXPECT_NEAR(peak(during(harp, 0, 0.05)), peak(during(harp, 1.94, 1.99)), 3);
}

TEST_F(SoundBaking, TheChildSpeaksHigherThanTheNarratorAndNoFaster) {
    ASSERT_THAT(bakeAll({{"narrator.sfx", "say \"Much better!\" pace=.9"},
                         {"child.sfx", "say \"Much better!\" voice=child pace=.9"}}),
                IsEmpty());
    const Clip narrator = hear("narrator.mp3"), child = hear("child.mp3");
    EXPECT_NEAR(toSeconds(child[0].size()) / toSeconds(narrator[0].size()), 1, 0.1);
    // The ratio in semitones: 6 of them are half an octave, or about 1.41 times the pitch.
    EXPECT_GE(12 * std::log2(middlePitch(child[0]) / middlePitch(narrator[0])), 6);
}

TEST_F(SoundBaking, TheSameRecipeGivesTheSameBytes) {
    ASSERT_THAT(bakeAll({{"a.sfx",
                          "noise for=.1 hz=900 times=3 every=.1 scatter=1\n"
                          "notes marimba \"c e\"\nsay \"Hi\"\nsay \"Ho\" voice=child"},
                         {"b/b.sfx", "like \"../a.sfx\""}}),
                IsEmpty());
    // A plain comparison, so that a failure does not print two whole MP3 files.
    EXPECT_TRUE(bytesOf("a.mp3") == bytesOf("b/b.mp3"));
}

TEST_F(SoundBaking, ABadSourceIsRefusedWithItsNameAndTheReason) {
    const struct {
        std::string name, text, reason;
    } cases[] = {
        {"empty.sfx", "room .2", "no layer"},
        {"kind.sfx", "# Honk\n\nhonk for=1", "line 3: \"honk\" is not one of"},
        {"typo.sfx", "tone for=1 hz=440 gian=3", "unknown setting gian="},
        {"missing.sfx", "noise for=1", "missing hz="},
        {"glide.sfx", "tone for=1 hz=440>", "not a number"},
        {"range.sfx", "tone for=-1 hz=440", "not a number from"},
        {"quote.sfx", "say \"Hello", "not closed"},
        {"voice.sfx", "say \"Hello\" voice=robot", "\"robot\" is not one of"},
        {"rests.sfx", "notes harp \"z2\"", "no sound"},
        {"circle.sfx", "like \"circle.sfx\"", "\"like\" is not one of"},
        {"orphan.sfx", "like \"nowhere.sfx\"", "nowhere.sfx"},
        {"bar.abc", SCORE_HEAD + "c4|c3|c4|\n", "Bar"},
        {"voices.abc", SCORE_HEAD + "V:1\nc4|c4|\nV:2\nC4|\n", "long"},
        {"words.speech", "\"a.mp3\"", "line 1: missing the words"},
    };
    std::map<std::string, std::string> sources;
    for (const auto& bad : cases) sources[bad.name] = bad.text;
    // All the bad sources go through one run, so refusing one must not keep the others from being
    // reported.
    const std::vector<std::string> errors = bakeAll(sources);
    for (const auto& bad : cases) {
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr(bad.name), HasSubstr(bad.reason))));
    }
}

}  // namespace
