#include "engine/render/TextureCache.h"

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Up to here a picture is enlarged so little that its twin is not worth four times the memory.
constexpr float DENSEST_PLAIN_VIEW = 1.25f;

std::string twinOf(std::string path) {
    const size_t dot = path.rfind('.');
    return dot == path.npos ? path : path.insert(dot, "@2x");
}

std::optional<Image> decode(const std::string& file, std::string& problem) {
    std::optional<Image> image = Image::load(file, &problem);
    if (image) image->premultiply();
    return image;
}

void logProblem(const std::string& file, const std::string& problem) {
    logError("Cannot load the picture %s: %s", file.c_str(), problem.c_str());
}

Texture::Source decodingLater(const std::string& file) {
    return [file] {
        std::string problem;
        std::optional<Image> image = decode(file, problem);
        if (!image) logProblem(file, problem);
        return image;
    };
}

}  // namespace

/// The loading of one picture. `read` runs on any thread.
struct TextureCache::Load {
    Load(const std::string& path, bool decodes)
        : path(path),
          file(path),
          wantsTwin(Director::get().getPixelsPerPoint() > DENSEST_PLAIN_VIEW),
          decodes(decodes) {}

    void read() {
        if (wantsTwin && Files::exists(twinOf(path))) {
            file = twinOf(path);
            density = 2;
        }
        if (!decodes) header = Image::loadHeader(file, &problem);
        else if ((image = decode(file, problem))) {
            header = {image->getWidth(), image->getHeight(), image->isOpaque()};
        }
    }

    const std::string path;
    std::string file;
    const bool wantsTwin;
    const bool decodes;
    float density = 1;
    std::optional<Image::Header> header;
    std::optional<Image> image;
    std::string problem;
};

TextureCache& TextureCache::get() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::find(const std::string& path) const {
    const auto found = _textures.find(path);
    return found == _textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = find(path)) return cached;
    Load load(path, _eager);
    load.read();
    return finish(load);
}

void TextureCache::addImageAsync(const std::string& path, Ref* owner, Callback callback) {
    const Ptr<Texture> cached = find(path);  // Held, so that no purge takes it meanwhile.
    std::shared_ptr<Load> load = cached ? nullptr : _loading[path].lock();
    Background::Work work = [] {};
    if (!cached && !load) {
        _loading[path] = load = std::make_shared<Load>(path, _eager);
        work = [load] { load->read(); };
    }

    Background::run(std::move(work), [this, cached, load, callback = std::move(callback),
                                      owned = owner != nullptr, watched = Weak<Ref>(owner)] {
        if (load) _loading.erase(load->path);
        Texture* texture = load ? finish(*load) : cached.get();
        const Ptr<Ref> held = watched.get();
        if (callback && (held || !owned)) callback(texture);
    });
}

Texture* TextureCache::finish(Load& load) {
    if (Texture* cached = find(load.path)) return cached;
    if (!load.header) {
        // Several requests may have waited for this load; the problem is told once.
        if (!load.problem.empty()) logProblem(load.file, std::exchange(load.problem, {}));
        return nullptr;
    }

    Texture::Source source = decodingLater(load.file);
    if (load.image) {
        source = [image = std::exchange(load.image, {})]() mutable { return std::move(image); };
    }
    auto* texture = makeRef<Texture>(load.path, *load.header, load.density, std::move(source));
    _textures[load.path] = texture;
    if (_eager && GlContext::isOpen()) texture->bind();
    return texture;
}

void TextureCache::removeUnused() {
    std::erase_if(_textures,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAll() {
    _textures.clear();
    _loading.clear();
}

}  // namespace engine
