#pragma once

#include "tools/bake/sound/Clip.h"

namespace bake::sound {

/// The largest sample, in dB below full scale.
double peak(const Clip& clip);

/// How loud the loudest 0.3 s is, in LUFS as two loudspeakers play it. The usual 0.4 s or a mean
/// over the whole sound would make a click seem far quieter than it is heard.
double loudness(const Clip& clip);

/// The samples from `begin` up to `end`.
struct Span {
    size_t begin = 0;
    size_t end = 0;
};

/// Where the sound starts to be heard, and where it has died away.
Span audibleSpan(const Clip& clip);

}  // namespace bake::sound
