#pragma once

#include <string>

#include "tools/bake/sound/Clip.h"

// The one voice of the game, and what it is made to sound like.
namespace bake::sound {

/// How the voice speaks. The default is its own way.
struct Voice {
    double pace = 1;       ///< below 1 is slower, at the same pitch
    double lilt = 1;       ///< how far the pitch rises over its low notes: 2 is twice as far
    double semitones = 0;  ///< how much higher the whole voice is
    double size = 1;       ///< of the speaker's throat: below 1 is a smaller one, as a child's
};

/// The voice's model with `voice` laid into it: its pitches, and its throat's size. Every line
/// and number of the model other than these stays as it is.
std::string shapedVoiceModel(const std::string& model, const Voice& voice);

/// Brings the consonants forward and thins out the lowest notes, which a small speaker cannot
/// play and a large one makes boom, so that the voice is understood on both; and turns down its
/// sharpest peaks, so that it can be as loud as a flatter voice.
void clarify(Samples& speech);

}  // namespace bake::sound
