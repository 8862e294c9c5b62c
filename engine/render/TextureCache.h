#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// The textures of picture files, by path. On a dense view a picture's twin "name@2x" is taken.
///
/// Only so many of them stay on the graphics card. To make room, those that nothing else holds are
/// unloaded first, then those that living nodes hold; among each, those that have gone unused the
/// longest go first, and those that were read again before go last. They remain valid, and are
/// read again when they are next needed. A picture loaded in the background for a scene is kept
/// until it is first shown, for a few seconds at most.
class TextureCache {
public:
    /// Gets null when the picture could not be loaded.
    using Callback = std::function<void(Texture*)>;

    /// In square points: 44 MiB at one pixel a point, which holds all that any one scene shows. It
    /// bounds the pictures on the graphics card and those decoded that wait for their upload.
    static constexpr float ROOM = 11 * 1024 * 1024;

    static TextureCache& get();

    /// While one lives, `addImage` reads at once only the header of a picture that it loads, and
    /// its pixels on the loader's thread, to be kept until shown. For a scene that is built a while
    /// before it shows, as behind a fade.
    class ReadingAhead {
    public:
        ReadingAhead() { ++get()._readingAhead; }
        ~ReadingAhead() { --get()._readingAhead; }
        ReadingAhead(const ReadingAhead&) = delete;
        ReadingAhead& operator=(const ReadingAhead&) = delete;
    };

    /// Loads the picture unless it is cached. Null, and an error line, when that fails.
    Texture* addImage(const std::string& path);
    /// Loads on the loader's thread and calls back in a later step, even for a cached picture, in
    /// the order of the requests. The callback is dropped when `owner` is gone by then; a null
    /// owner never goes.
    void addImageAsync(const std::string& path, Ref* owner = nullptr, Callback callback = {});
    /// Reads only the picture's header on the loader's thread and calls back in a later step; its
    /// pixels are read when it is first shown, or loaded again. For a picture wanted long after it
    /// is asked for, whose room the scenes in between may need.
    void addImageLazily(const std::string& path, Callback callback = {});
    /// The cached texture or null, with no loading and no error line.
    Texture* find(const std::string& path) const;
    size_t count() const { return _textures.size(); }

    /// Forgets the textures that nothing else holds.
    void removeUnused();
    void removeAll();

    /// With this on, as in a window, loading decodes and uploads a picture, so that showing it
    /// never stutters. Otherwise loading reads only the header, and the rest waits for first use.
    void setEager(bool eager);

private:
    struct Load;

    Texture* finish(Load& load);
    void upload(Texture& texture, Image image);
    Texture::Source decodingLater(const Texture& texture);
    /// For a texture that must be shown before the loader has brought its picture: the loader's
    /// work taken back if it has not begun, or else its decoded picture, waited for. So a large
    /// picture is never decoded twice at once.
    std::optional<Image> takeFromLoader(const Texture& texture);
    /// Of the pictures that the loader decodes or has decoded, in square points.
    float areaAwaitingUpload() const;
    void makeRoomFor(const Texture& newcomer);
    /// `needed` is in square points.
    void makeRoom(float needed);

    std::map<std::string, Ptr<Texture>> _textures;
    std::map<std::string, std::weak_ptr<Load>> _loading;
    /// Those loaded in the background for a scene that waits for them.
    std::set<std::string> _forScenes;
    bool _eager = false;
    int _readingAhead = 0;
};

}  // namespace engine
