#pragma once

#include <span>

#include "tools/bake/core/Kind.h"

namespace bake {

/// Every kind of source that art/ may hold.
std::span<const Kind> allKinds();

}  // namespace bake
