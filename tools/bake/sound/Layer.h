#pragma once

#include <string>

#include "tools/bake/sound/Clip.h"
#include "tools/bake/sound/Statement.h"
#include "tools/bake/sound/Synth.h"

namespace bake::sound {

/// Plays one line of a recipe into the mix. `kind` is its first word (`tone`, `noise`, `notes` or
/// `say`), and `line` the rest.
void addLayer(Samples& mix, const std::string& kind, Statement& line, Dice& dice);

}  // namespace bake::sound
