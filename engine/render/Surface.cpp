/*
 * Passes pixels between SDL surfaces and images: one way shares them, the other copies.
 */
#include "engine/render/Surface.h"

namespace engine {

Surface viewAsSurface(const Image& image) {
    // SDL neither copies nor frees these pixels, so the image must outlive the surface.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(image.pixels().data()), image.getWidth(), image.getHeight(), 32,
        image.getWidth() * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
}

std::optional<Image> toImage(Surface surface) {
    // `SDL_ConvertPixels` is told only a format, so a palette or colour key must be resolved
    // beforehand.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                          surface->w * sizeof(Color)) != 0) {
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
