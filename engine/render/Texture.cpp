/*
 * Holds a picture as a source of pixels until it is needed on the graphics card, then uploads it
 * and lets the pixels go. `bind` and `prepare` upload whenever a source is waiting; `unload`
 * deletes the GL texture and puts in the source for the next upload.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <time.h>

#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"

namespace engine {
namespace {

int texturesAlive = 0;
size_t bytesAlive = 0;
double secondsInDriver = 0;

// Counts the calling thread's processor time, so time spent waiting is left out.
double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

bool fitsGraphicsCard(const Image& image) {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    return image.getWidth() <= longestSide && image.getHeight() <= longestSide;
}

}  // namespace

Texture* Texture::create(Image image, float density) {
    image.premultiply();
    const Image::Header header{image.getWidth(), image.getHeight(), image.isOpaque()};
    // The lambda gives its image away, so it can serve one call only.
    return makeRef<Texture>("", header, density,
                            [image = std::move(image)]() mutable { return std::move(image); });
}

// At a density of 2, 200 pixels measure 100 points. The bytes count from here on, uploaded or not.
Texture::Texture(std::string name, Image::Header header, float density, Source source)
    : _name(std::move(name)),
      _size(header.width / density, header.height / density),
      _density(density),
      _bytes(sizeof(Color) * header.width * header.height),
      _source(std::move(source)),
      _opaque(header.opaque) {
    ++texturesAlive;
    bytesAlive += _bytes;
}

Texture::~Texture() {
    --texturesAlive;
    bytesAlive -= _bytes;
    unload(nullptr);
}

void Texture::unload(Source source) {
    // With no context open there is no GL call to make, and the handle is merely forgotten.
    if (_handle && GlContext::isOpen()) {
        const double start = threadSeconds();
        glDeleteTextures(1, &_handle);
        secondsInDriver += threadSeconds() - start;
    }
    _handle = 0;
    // A new GL texture starts with GL's default filters, so `bind` has to set them again.
    _appliedSmooth.reset();
    _source = std::move(source);
}

void Texture::markUsed() {
    _lastUse = Clock::steps();
}

int Texture::countAlive() {
    return texturesAlive;
}

size_t Texture::countBytes() {
    return bytesAlive;
}

double Texture::countSecondsInDriver() {
    return secondsInDriver;
}

void Texture::prepare() {
    if (_source) upload();
}

bool Texture::bind() {
    markUsed();
    prepare();
    if (!_handle) return false;
    _isShown = true;

    glBindTexture(GL_TEXTURE_2D, _handle);
    // Filters belong to the bound texture, so this follows the binding. An empty `_appliedSmooth`
    // differs from both values, which makes the first bind after an upload set them.
    if (_appliedSmooth != _smooth) {
        _appliedSmooth = _smooth;
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, _smooth ? GL_LINEAR : GL_NEAREST);
        }
    }
    return true;
}

void Texture::upload() {
    // The source is taken out before it runs, so a failure is not repeated at each bind: there is
    // no handle until `unload` brings another source.
    std::optional<Image> image = std::exchange(_source, nullptr)();
    if (!image) return;
    if (!fitsGraphicsCard(*image)) {
        logError("Cannot show %s: it is too large for the graphics card", _name.c_str());
        return;
    }
    _opaque = _opaque || image->isOpaque();
    _uploadStep = Clock::steps();
    _isShown = false;
    ++_uploads;

    const double start = threadSeconds();
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // OpenGL ES 2 by itself requires clamping for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->getWidth(), image->getHeight(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->pixels().data());
    secondsInDriver += threadSeconds() - start;
    // GL has copied the pixels by the time `glTexImage2D` returns, so the image can go.
    Background::dispose(std::make_shared<Image>(std::move(*image)));
}

}  // namespace engine
