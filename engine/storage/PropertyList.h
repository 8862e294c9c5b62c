#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// The root of an XML property list. A missing or malformed file gives a null value and one error
/// line. The few read last are kept parsed, for as long as their files do not change. Safe on any
/// thread.
Value readPropertyList(const std::string& path);
/// The same, neither kept nor told: a null value and `problem` when it can't be read. For a reader
/// that keeps what it makes of the list.
Value readPropertyListOnce(const std::string& path, std::string& problem);

}  // namespace engine
