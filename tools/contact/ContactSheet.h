#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "tools/contact/Options.h"

namespace contact {

/// Takes the director's view and scene for itself. Nothing, and an error line, on failure.
std::optional<engine::Image> drawContactSheet(const Options& options);

}  // namespace contact
