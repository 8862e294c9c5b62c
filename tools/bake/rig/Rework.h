#pragma once

#include "tools/bake/rig/Rig.h"

/// What an including rig does to the bones that it is given. All throw BakeError.
namespace bake::rig {

/// Takes out these bones with their children and their tracks.
void leaveOut(Rig& rig, const std::vector<std::string>& bones);

/// Bones in `names` get exactly their new name; the other bones and all clips get the prefix.
void rename(Rig& rig, const std::map<std::string, std::string>& names, const std::string& prefix);

/// Moves each bone with `after` or `before` next to the bone that it names.
void settleDrawingOrder(Rig& rig);

}  // namespace bake::rig
