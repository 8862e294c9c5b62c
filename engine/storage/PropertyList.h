#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// The root of an XML property list. A missing or malformed file gives a null value and one error
/// line. Safe on any thread.
Value readPropertyList(const std::string& path);

}  // namespace engine
