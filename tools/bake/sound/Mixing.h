#pragma once

#include "tools/bake/sound/Clip.h"

namespace bake::sound {

// What each kind of sound measures by loudness(). Music sits under effects, effects under speech.
inline constexpr double SPEECH_LOUDNESS = -15;
inline constexpr double EFFECT_LOUDNESS = -17;
inline constexpr double MUSIC_LOUDNESS = -24;
/// Leaves room for the tune and another effect to play at the same time.
inline constexpr double PEAK_CEILING = -4;

void amplify(Samples& samples, double decibels);

/// Fades to nothing over `length` samples from `start` on, and ends there.
void fadeOut(Samples& samples, size_t start, size_t length);

/// Adds `layer` from the sample `start` on; the mix grows to hold it.
void addInto(Samples& mix, const Samples& layer, size_t start);

/// Plays the samples faster or slower, like a tape: 2 is an octave up and half as long.
Samples atSpeed(const Samples& samples, const Glide& speed);

/// Adds the echo of a small room; `amount` runs from 0 to 1.
Samples inRoom(const Samples& samples, double amount);

Samples withoutSilentEnds(const Samples& samples);

/// Exactly `length` samples, with whatever rings on beyond them laid over the start, so that the
/// end runs into the start as it would have run on.
Samples foldedIntoLoop(const Samples& samples, size_t length);

/// Brings the clip to that loudness, or as near to it as PEAK_CEILING allows.
void setLoudness(Clip& clip, double target);

}  // namespace bake::sound
