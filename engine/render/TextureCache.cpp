#include "engine/render/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Up to here a picture is enlarged so little that its twin is not worth four times the memory.
constexpr float DENSEST_PLAIN_VIEW = 1.25f;
/// What is on show is never unloaded, even when there is no room: it would be read for each frame.
constexpr int STEPS_UNTIL_IDLE = 14;
/// From the start of a story to the end of its fade into the level, with some to spare.
constexpr int STEPS_AWAITING_SHOW = 6 * 60;
/// In square points. Less is not worth reading a file again.
constexpr float SMALLEST_TO_UNLOAD = 128 * 128;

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

float areaOf(const Texture& texture) {
    return texture.getSize().width * texture.getSize().height;
}

bool isIdle(const Texture& texture) {
    return texture.getLastUse() + STEPS_UNTIL_IDLE < Clock::steps();
}

/// Until it is shown, or for so long at most.
bool isAwaitingShow(const Texture& texture) {
    return !texture.isShownSinceUpload() &&
           texture.getUploadStep() + STEPS_AWAITING_SHOW >= Clock::steps();
}

}  // namespace

/// The loading of one picture. `read` runs on any thread.
struct TextureCache::Load {
    Load(const std::string& picture, bool decodesToo)
        : path(picture),
          file(picture),
          wantsTwin(Director::get().getPixelsPerPoint() > DENSEST_PLAIN_VIEW),
          decodes(decodesToo) {}

    /// Which file to read, the picture's or its twin's.
    void locate() {
        if (std::exchange(isLocated, true)) return;
        if (wantsTwin && Files::exists(twinOf(path))) {
            file = twinOf(path);
            density = 2;
        }
    }

    /// Reads it, unless the main thread has taken the work back.
    void read() {
        Reader nobody = Reader::Nobody;
        if (reader.compare_exchange_strong(nobody, Reader::Loader)) {
            locate();
            if (!decodes) header = Image::loadHeader(file, &problem);
            else if ((image = decode(file, problem))) {
                header = {image->getWidth(), image->getHeight(), image->isOpaque()};
            }
        }
        isRead.store(true, std::memory_order_release);
        isRead.notify_all();
    }

    /// Whether the main thread reads it itself now: only while the loader has not begun.
    bool takeBack() {
        Reader nobody = Reader::Nobody;
        return reader.compare_exchange_strong(nobody, Reader::MainThread);
    }

    /// In square points: what the decoded pixels will take, as the file's first bytes tell.
    float expectedArea() const {
        return static_cast<float>(Image::countPixels(file)) / (density * density);
    }

    /// Whether it has been read, on the loader's thread, the way that `addImage` would read it now.
    bool canStandIn(bool wouldDecode) const {
        return isRead.load(std::memory_order_acquire) && reader == Reader::Loader &&
               decodes == wouldDecode &&
               wantsTwin == (Director::get().getPixelsPerPoint() > DENSEST_PLAIN_VIEW);
    }

    const std::string path;
    std::string file;
    const bool wantsTwin;
    const bool decodes;
    float density = 1;
    bool isLocated = false;
    /// Room kept on the main thread for pixels that are on their way.
    float areaToCome = 0;
    std::optional<Image::Header> header;
    std::optional<Image> image;
    std::string problem;
    enum class Reader { Nobody, Loader, MainThread };
    std::atomic<Reader> reader = Reader::Nobody;
    std::atomic<bool> isRead = false;
};

TextureCache& TextureCache::get() {
    static TextureCache cache;
    return cache;
}

void TextureCache::setEager(bool eager) {
    _eager = eager;
#ifdef M_MMAP_THRESHOLD
    // Left alone, the allocator learns to keep blocks as large as pictures when they are freed.
    constexpr int LARGE_BLOCK = 256 * 1024;
    if (eager) mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

Texture* TextureCache::find(const std::string& path) const {
    const auto found = _textures.find(path);
    return found == _textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = find(path)) return cached;
    // What the loader has read already need not be read again.
    const auto loading = _loading.find(path);
    const std::shared_ptr<Load> background =
        loading == _loading.end() ? nullptr : loading->second.lock();
    if (background && background->canStandIn(_eager)) return finish(*background);

    const bool readsAhead = _eager && _readingAhead > 0;
    Load load(path, _eager && !readsAhead);
    if (load.decodes) {
        // The room for its pixels is made before they are decoded, not after.
        load.locate();
        makeRoom(load.expectedArea());
    }
    load.read();
    Texture* texture = finish(load);
    if (texture && readsAhead) {
        _forScenes.insert(path);
        addImageAsync(path);
    }
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Ref* owner, Callback callback) {
    if (owner) _forScenes.insert(path);
    const Ptr<Texture> cached = find(path);  // Held, so that no purge takes it meanwhile.
    if (cached) cached->markUsed();
    const bool isReady = cached && (cached->isUploaded() || !_eager);
    std::shared_ptr<Load> load = isReady ? nullptr : _loading[path].lock();
    Background::Work work = [] {};
    if (!isReady && !load) {
        _loading[path] = load = std::make_shared<Load>(path, _eager);
        if (load->decodes) {
            // Room is made before the pixels are decoded: decoded beside the pictures that they
            // would have pushed out, a scene's worth of them could overfill the memory.
            load->locate();
            load->areaToCome = load->expectedArea();
            makeRoom(0);
        }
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

void TextureCache::addImageLazily(const std::string& path, Callback callback) {
    const Ptr<Texture> cached = find(path);
    const std::shared_ptr<Load> load = cached ? nullptr : std::make_shared<Load>(path, false);
    Background::Work work = [] {};
    if (load) work = [load] { load->read(); };
    Background::run(std::move(work), [this, cached, load, callback = std::move(callback)] {
        Texture* texture = load ? finish(*load) : cached.get();
        if (callback) callback(texture);
    });
}

Texture* TextureCache::finish(Load& load) {
    Texture* texture = find(load.path);
    // The main thread read it itself, for a texture that has been let go since.
    if (!texture && load.reader == Load::Reader::MainThread) return addImage(load.path);
    if (!texture && !load.header) {
        // Several requests may have waited for this load; the problem is told once.
        if (!load.problem.empty()) logProblem(load.file, std::exchange(load.problem, {}));
        return nullptr;
    }
    if (!texture) {
        texture = makeRef<Texture>(load.path, *load.header, load.density, nullptr);
        texture->unload(decodingLater(*texture));
        _textures[load.path] = texture;
    }
    std::optional<Image> image = std::exchange(load.image, {});
    if (image && !texture->isUploaded() && texture->getDensity() == load.density) {
        if (load.header->opaque) texture->markOpaque();  // The loader has seen every pixel.
        upload(*texture, std::move(*image));
    } else if (image) {
        // Not wanted after all. Giving back a large picture's memory takes a while.
        Background::dispose(std::make_shared<Image>(std::move(*image)));
    }
    return texture;
}

void TextureCache::upload(Texture& texture, Image image) {
    makeRoomFor(texture);
    texture.unload([image = std::move(image)]() mutable { return std::move(image); });
    texture.markUsed();
    if (GlContext::isOpen()) texture.prepare();
}

Texture::Source TextureCache::decodingLater(const Texture& texture) {
    return [this, &texture] {
        makeRoomFor(texture);
        if (std::optional<Image> image = takeFromLoader(texture)) return image;
        const std::string file =
            texture.getDensity() > 1 ? twinOf(texture.getName()) : texture.getName();
        std::string problem;
        std::optional<Image> image = decode(file, problem);
        if (!image) logProblem(file, problem);
        return image;
    };
}

std::optional<Image> TextureCache::takeFromLoader(const Texture& texture) {
    const auto found = _loading.find(texture.getName());
    const std::shared_ptr<Load> load = found == _loading.end() ? nullptr : found->second.lock();
    if (!load || !load->decodes || load->takeBack()) return std::nullopt;
    load->isRead.wait(false, std::memory_order_acquire);
    if (load->density != texture.getDensity()) return std::nullopt;
    return std::exchange(load->image, std::nullopt);
}

float TextureCache::areaAwaitingUpload() const {
    float area = 0;
    for (const auto& [path, weak] : _loading) {
        const std::shared_ptr<Load> load = weak.lock();
        if (!load || !load->decodes || load->reader == Load::Reader::MainThread) continue;
        if (!load->isRead.load(std::memory_order_acquire)) {
            area += load->areaToCome;
        } else if (load->image) {
            area += load->image->getWidth() * load->image->getHeight() /
                    (load->density * load->density);
        }
    }
    return area;
}

void TextureCache::makeRoomFor(const Texture& newcomer) {
    makeRoom(areaOf(newcomer));
}

void TextureCache::makeRoom(float needed) {
    // What the loader has decoded, and what waits for its step, is in memory as well.
    float taken = needed + areaAwaitingUpload();
    std::vector<Texture*> idle;
    for (const auto& [path, texture] : _textures) {
        if (!texture->isUploaded()) continue;
        taken += areaOf(*texture);
        const bool isSpared = _forScenes.contains(path) && isAwaitingShow(*texture);
        if (isIdle(*texture) && !isSpared && areaOf(*texture) >= SMALLEST_TO_UNLOAD) {
            idle.push_back(texture);
        }
    }
    // What nothing but the cache holds goes first: the scenes that showed it are gone, where a
    // scene beneath another comes back. A picture that has been read again once is likely to be
    // wanted again, so it goes last among the rest.
    std::ranges::stable_sort(idle, {}, [](const Texture* texture) {
        return std::tuple(texture->getReferenceCount() > 1, texture->countUploads() > 1,
                          texture->getLastUse());
    });
    for (Texture* texture : idle) {
        if (taken <= ROOM) break;
        taken -= areaOf(*texture);
        texture->unload(decodingLater(*texture));
    }
}

void TextureCache::removeUnused() {
    std::erase_if(_textures,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    std::erase_if(_forScenes, [this](const std::string& path) { return !find(path); });
}

void TextureCache::removeAll() {
    _textures.clear();
    _forScenes.clear();
    _loading.clear();
}

}  // namespace engine
