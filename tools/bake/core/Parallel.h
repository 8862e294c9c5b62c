#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for every index below `count`, on as many cores as are free; calls may nest.
/// When all have ended, it throws what the lowest failing index threw.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
