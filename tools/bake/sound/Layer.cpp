/*
 * Turns one line of a recipe into sound and adds it to the mix. The first word picks a player,
 * which reads its own options from the Statement and returns one channel. addLayer then applies
 * what all kinds share, in a fixed order: speed, repeats, gain and starting time. The Dice is
 * handed through to noise and to the scatter of repeats.
 */
#include "tools/bake/sound/Layer.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/core/Text.h"
#include "tools/bake/sound/Measure.h"
#include "tools/bake/sound/Mixing.h"
#include "tools/bake/sound/Studio.h"

namespace bake::sound {
namespace {

constexpr Range LENGTH{0.01, 10}, MOMENT{0, 10}, HERTZ{20, 8000}, RATE{0, 100};
constexpr double RING_SECONDS = 0.4;  // left alone, a harp rings on for three
// In dB, compared with the peak of a layer.
constexpr double SILENCE = -70;
constexpr double SCATTER_SEMITONES = 5;

const std::map<std::string, Shape> SHAPES = {
    {"pluck", Shape::Pluck}, {"swell", Shape::Swell}, {"hold", Shape::Hold}, {"grow", Shape::Grow}};
const std::map<std::string, Wave> WAVES = {
    {"sine", Wave::Sine}, {"soft", Wave::Soft}, {"reed", Wave::Reed}, {"bell", Wave::Bell}};
// Counted from 0; the usual General MIDI list counts from 1 and has the celesta at 9.
const std::map<std::string, int> GENERAL_MIDI_PROGRAMS = {
    {"celesta", 8},   {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11},
    {"marimba", 12},  {"xylophone", 13},   {"pizzicato", 45},  {"harp", 46},
    {"strings", 48},  {"horn", 60},        {"bassoon", 70},    {"clarinet", 71},
    {"kalimba", 108}, {"steeldrum", 114},  {"woodblock", 115}, {"tom", 117}};

Gesture readGesture(Statement& line) {
    return {.seconds = line.number("for", LENGTH),
            .hertz = line.glide("hz", HERTZ),
            .shape = choose(line.text("shape", "pluck"), SHAPES),
            .flutter = line.number("flutter", RATE, 0)};
}

Samples playTone(Statement& line, Dice&) {
    const Gesture gesture = readGesture(line);
    const Wave wave = choose(line.text("wave", "sine"), WAVES);
    return tone(gesture, wave, line.number("vibrato", RATE, 0));
}

Samples playNoise(Statement& line, Dice& dice) {
    const Gesture gesture = readGesture(line);
    return noise(gesture, line.number("q", {0.5, 30}, 1), dice);
}

Samples playNotes(Statement& line, Dice&) {
    const int program = choose(line.word("an instrument"), GENERAL_MIDI_PROGRAMS);
    const std::string notes = line.word("the notes");
    const double step = line.number("step", {0.02, 2}, 0.1);
    // L:1/4 makes a note without a length a quarter, which lasts `step`: 0.1 s gives 600 quarters
    // a minute. The tempo is a whole number, so 0.07 s becomes 857 instead of 857.14.
    const std::string score =
        "X:1\nM:none\nL:1/4\nQ:1/4=" + std::to_string(std::lround(60 / step)) +
        "\nK:C\n%%MIDI nobeataccents\n%%MIDI program " + std::to_string(program) + "\n" + notes +
        "\n";
    const auto [stereo, seconds] = perform(score, Hall::Dry);
    Samples mono;
    // The channels are summed, not averaged; addLayer evens out the level later.
    for (const Samples& channel : stereo) addInto(mono, channel, 0);
    fadeOut(mono, toSamples(seconds), toSamples(RING_SECONDS));
    return mono;
}

// The narrator takes its time and lets its pitch rise and fall, as one reads to a small child.
// The child is a small patient: higher, from a smaller throat, and at a child's own pace.
const std::map<std::string, Voice> VOICES = {
    {"narrator", {.pace = 0.72, .lilt = 2.2}},
    {"child", {.pace = 0.9, .lilt = 1.3, .semitones = 8, .size = 0.8}},
};

Samples playSpeech(Statement& line, Dice&) {
    const std::string words = line.word("the words to say");
    Voice voice = choose(line.text("voice", "narrator"), VOICES);
    // Pace and lilt replace the voice's own values, while pitch is added to them: a child with
    // pitch 2 speaks 10 semitones up.
    voice.pace = line.number("pace", {0.2, 2}, voice.pace);
    voice.lilt = line.number("lilt", {0.5, 4}, voice.lilt);
    voice.semitones += line.number("pitch", {-12, 12}, 0);
    return withoutSilentEnds(speak(words, voice));
}

using Player = Samples (*)(Statement&, Dice&);
// A further kind of layer needs an entry here and a player of this signature, even if it rolls no
// dice.
const std::map<std::string, Player> PLAYERS = {
    {"tone", playTone}, {"noise", playNoise}, {"notes", playNotes}, {"say", playSpeech}};

Samples repeated(const Samples& once, Statement& line, Dice& dice) {
    const auto times = static_cast<int>(line.number("times", {1, 50}, 1));
    if (times == 1) return once;
    // Has no default, and is asked for only when there is something to repeat.
    const double every = line.number("every", LENGTH);
    const double rise = line.number("rise", {-12, 12}, 0);
    const double scatter = line.number("scatter", {0, 1}, 0);
    Samples all = once;
    // The first playing stays as it is. Each further one is made from `once` and timed from the
    // beginning, so neither scatter nor loss adds up. With rise 2, the third playing (i = 2) is 4
    // semitones up, a speed of about 1.26.
    for (int i = 1; i < times; ++i) {
        const double start = every * (i + scatter * dice.roll() / 2);
        const double semitones = rise * i + scatter * SCATTER_SEMITONES * dice.roll();
        // Higher also means shorter. With rise 12, the fourth playing would need speed 8 and is
        // held at 4.
        const double speed = std::clamp(std::exp2(semitones / 12), 0.25, 4.0);
        addInto(all, atSpeed(once, {{speed}}), toSamples(start));
    }
    return all;
}

}  // namespace

void addLayer(Samples& mix, const std::string& kind, Statement& line, Dice& dice) {
    Samples layer = choose(kind, PLAYERS)(line, dice);
    // Has to come before the gain, which is measured from the layer's loudness: next to nothing
    // would be raised enormously.
    if (peak({layer}) < SILENCE) throw BakeError("this makes no sound");
    // The speed change comes first, so the repeats copy the changed sound while "every" stays in
    // real seconds.
    layer = repeated(atSpeed(layer, line.glide("speed", {0.25, 4}, 1)), line, dice);
    // All layers start out equally loud, so that a gain means the same whatever made the sound.
    amplify(layer, line.number("gain", {-40, 12}, 0) - loudness({layer}));
    addInto(mix, layer, toSamples(line.number("at", MOMENT, 0)));
}

}  // namespace bake::sound
