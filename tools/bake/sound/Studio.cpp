/*
 * Runs abc2midi, fluidsynth, text2wave and lame to play scores, speak words and encode clips. Each
 * job gets a Workbench of its own: the inputs are put there under fixed names, the programs run in
 * turn, and the result is read back. Raw samples pass in and out through the PCM conversions.
 */
#include "tools/bake/sound/Studio.h"

#include <cstdint>
#include <sstream>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/sound/Midi.h"
#include "tools/bake/sound/Mixing.h"
#include "tools/bake/sound/Pcm.h"
#include "tools/bake/sound/Workbench.h"

namespace bake::sound {
namespace {

// Samples a second in what text2wave writes here; the raw bytes do not say it themselves.
constexpr double VOICE_RATE = 32000;

std::string toMidi(const Workbench& bench, const std::string& score) {
    bench.put("score.abc", score);
    // abc2midi reports a fault, such as a bar of the wrong length, and then succeeds all the same.
    std::istringstream printed(bench.run({"abc2midi", "score.abc", "-o", "score.mid"}));
    for (std::string line; std::getline(printed, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw BakeError(line);
    }
    return bench.get("score.mid");
}

}  // namespace

Performance perform(const std::string& score, Hall hall) {
    const Workbench bench;
    // Must come before fluidsynth runs, since it also leaves score.mid on the bench. The length is
    // taken from the MIDI file because the sound itself runs on while the last notes ring.
    const double seconds = wholeBeatSeconds(toMidi(bench, score));
    bench.put("settings.txt", "");  // in place of the user's own
    bench.run(
        {"fluidsynth", "--no-shell", "--no-midi-in", "--quiet", "--load-config=settings.txt", "-o",
         "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-o",
         "synth.default-soundfont=", "--chorus=0", hall == Hall::Dry ? "--reverb=0" : "--reverb=1",
         "--sample-rate=" + std::to_string(SAMPLE_RATE), "--audio-file-type=raw",
         "--audio-file-format=float", "--fast-render=sound.raw", QUILLDALE_SOUNDFONT, "score.mid"});
    return {fromPcm<float>(bench.get("sound.raw"), 2), seconds};
}

Samples speak(const std::string& words, const Voice& voice) {
    // Read once, by the first call, and then shared. Other threads wait for that call, and if it
    // throws, the next call tries again.
    static const std::string MODEL = [] {
        auto bytes = readFile(QUILLDALE_VOICE_MODEL);
        if (!bytes) throw BakeError("the voice model " QUILLDALE_VOICE_MODEL " is missing");
        return *std::move(bytes);
    }();
    const Workbench bench;
    bench.put("words.txt", words);
    bench.put("voice.htsvoice", shapedVoiceModel(MODEL, voice));
    // The engine takes the first of its settings that it is given.
    bench.put("voice.scm",
              "(voice_cmu_us_slt_arctic_hts)\n(set! hts_engine_params (append (list "
              "'(\"-m\" \"voice.htsvoice\") '(\"-r\" " +
                  numberText(voice.pace) + ")) hts_engine_params))\n");
    bench.run({"text2wave", "-eval", "voice.scm", "-otype", "raw", "-o", "voice.raw", "words.txt"});
    // Stepping by the ratio of the rates keeps pitch and pace. If SAMPLE_RATE were 48000, the step
    // would be 2/3, and two samples would become three.
    Samples speech =
        atSpeed(fromPcm<int16_t>(bench.get("voice.raw"), 1)[0], {{VOICE_RATE / SAMPLE_RATE}});
    clarify(speech);
    return speech;
}

std::string encodeMp3(const Clip& clip) {
    const Workbench bench;
    // Clips whatever lies beyond full scale, so the level must be set before.
    bench.put("sound.raw", toPcm16(clip));
    // Raw input has no header, so the rate and the channel mode are spelled out. Naming the output
    // rate as well keeps lame from choosing a lower one.
    bench.run({"lame", "--quiet", "--noreplaygain", "-r", "-s", std::to_string(SAMPLE_RATE),
               "--resample", std::to_string(SAMPLE_RATE), "-m", clip.size() == 1 ? "m" : "j", "-V",
               "2", "sound.raw", "sound.mp3"});
    return bench.get("sound.mp3");
}

}  // namespace bake::sound
