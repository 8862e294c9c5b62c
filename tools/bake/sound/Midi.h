#pragma once

#include <string_view>

namespace bake::sound {

/// The seconds that a MIDI file's whole beats last at its first tempo. A rest at the end counts;
/// the few ticks that abc2midi adds after the last beat do not.
double wholeBeatSeconds(std::string_view midi);

}  // namespace bake::sound
