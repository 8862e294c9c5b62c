#pragma once

#include <string>
#include <vector>

#include "tools/bake/sound/Clip.h"

// How each line of the narrator comes out: `bake --voices`.
namespace bake::sound {

/// A row of a speech table: the asset, relative to the assets' folder, and its words.
struct SpokenLine {
    std::string asset;
    std::string words;
};

/// The rows of the speech table at `path`, relative to art/.
std::vector<SpokenLine> spokenLines(const std::string& path, const std::string& table);

/// The words, as they are read: "Let's" is one, and a dash or a full stop none.
size_t countWords(const std::string& words);

struct VoiceFigures {
    size_t words = 0;
    double seconds = 0;
    double wordsPerSecond = 0;
    double pitchSpan = 0;         ///< semitones
    double smallSpeakerLoss = 0;  ///< dB
};

VoiceFigures measureVoice(const Clip& clip, const std::string& words);

/// A table of the figures of every line of every speech table below `artFolder`, as baked into
/// `assetFolder`, with what a speech recogniser hears in each where one is installed.
std::string voiceReport(const std::string& artFolder, const std::string& assetFolder);

}  // namespace bake::sound
