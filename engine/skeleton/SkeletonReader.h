#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Reads a skeleton file, but not its sheets, so it is safe on any thread. Null, and an error line,
/// when the file is missing or malformed.
std::unique_ptr<SkeletonData> readSkeleton(const std::string& path);

/// Loads the skeleton's sheets, finds its frames in them and measures it. False, and an error line,
/// when something is missing.
bool loadSkeletonFrames(SkeletonData& skeleton, const std::string& path);

}  // namespace engine
