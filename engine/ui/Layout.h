#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Builds the widgets of a layout file, with the sheets they need, and answers their root. Null,
/// and an error line, when the file or anything it names is missing or malformed.
Widget* loadLayout(const std::string& path);

}  // namespace engine
