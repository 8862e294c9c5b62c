#pragma once

#include <SDL_surface.h>

#include <memory>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

/// Between SDL's surfaces and images; for the engine and the host alone.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface that shares the image's pixels, for reading them.
Surface viewAsSurface(const Image& image);
/// Nothing for a null surface.
std::optional<Image> toImage(Surface surface);

}  // namespace engine
