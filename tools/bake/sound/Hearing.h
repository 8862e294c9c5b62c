#pragma once

#include <vector>

#include "tools/bake/sound/Clip.h"

// What a listener tells of a voice: how its pitch moves, and how it carries on a small speaker.
namespace bake::sound {

inline constexpr double PITCH_STEP_SECONDS = 0.01;

/// The pitch of the voice every PITCH_STEP_SECONDS, in Hz, and 0 where it is silent, breathy or
/// a hiss.
std::vector<double> pitchTrack(const Samples& samples);

/// How far the pitch moves, from the 5th to the 95th percentile of the voiced moments, in
/// semitones. 0 for a sound with hardly any voice.
double pitchSpan(const Samples& samples);

/// The middle pitch of the voiced moments, in Hz; 0 without any.
double middlePitch(const Samples& samples);

/// How much of the sound's power is lost through a 300 Hz high-pass, as on a tablet's or a
/// phone's own speaker, in dB.
double smallSpeakerLoss(const Clip& clip);

}  // namespace bake::sound
