#pragma once

#include <string>

#include "tools/bake/sound/Clip.h"
#include "tools/bake/sound/Voice.h"

// The outside programs that play, speak and encode. Failures are BakeErrors.
namespace bake::sound {

enum class Hall { Dry, Reverberant };

struct Performance {
    Clip sound;          ///< stereo, with the last notes ringing out
    double seconds = 0;  ///< up to the end of the last beat
};

/// Plays an ABC score on General MIDI instruments. Even a warning about the score is an error.
Performance perform(const std::string& score, Hall hall);

/// The words in the game's voice, spoken as `voice` says.
Samples speak(const std::string& words, const Voice& voice);

/// An MP3 file, whose header tells a decoder the exact length so that it can loop without a gap.
std::string encodeMp3(const Clip& clip);

}  // namespace bake::sound
