#pragma once

#include "tools/bake/rig/Rig.h"

namespace bake::rig {

/// The job's source with the rigs that it includes. Throws BakeError.
Rig readRig(Job& job);

}  // namespace bake::rig
