#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// The root of an XML property list. A missing or malformed file gives a null value and one error
/// line. Safe on any thread.
Value readPropertyList(const std::string& path);
/// Reads it so that `readPropertyList` finds it read, as the loader's thread does for a sheet whose
/// picture it decodes. Silent: a problem is told when the list is read, and it gives a null value.
Value readPropertyListAhead(const std::string& path);

}  // namespace engine
