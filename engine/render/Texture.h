#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture for the graphics card. Its pixels are made and uploaded when they are first needed, so
/// a texture can be measured and recorded where nothing is ever shown.
class Texture : public Ref {
public:
    /// Makes the pixels, premultiplied. It is called once at most.
    using Source = std::function<std::optional<Image>()>;

    /// `density` is in pixels a point. Pictures in files come from `TextureCache`.
    static Texture* create(Image image, float density = 1);

    Texture(std::string name, Image::Header header, float density, Source source);
    ~Texture() override;

    /// The path that it was asked for by; empty when it is not from a file.
    const std::string& getName() const { return _name; }
    /// In points.
    Size getSize() const { return _size; }
    float getDensity() const { return _density; }
    bool isOpaque() const { return _opaque; }
    /// Of pixels that have been looked at already, on the loader's thread: the upload need not look
    /// at each of them again.
    void markOpaque() { _opaque = true; }

    /// Off gives alias sampling, so that pictures laid edge to edge show no seam.
    void setSmooth(bool smooth) { _smooth = smooth; }
    bool isSmooth() const { return _smooth; }

    /// Makes this the GL context's current texture, uploading it first if need be. False when its
    /// pixels could not be had.
    bool bind();
    /// Uploads it if need be, without binding it or counting that as a use.
    void prepare();
    bool isUploaded() const { return _handle != 0; }
    /// Gives back its memory on the graphics card; `source` makes the pixels when next needed.
    void unload(Source source);

    /// The step in which it was last bound or marked.
    uint64_t getLastUse() const { return _lastUse; }
    void markUsed();
    /// The step of its last upload, and whether it has been bound for drawing since.
    uint64_t getUploadStep() const { return _uploadStep; }
    bool isShownSinceUpload() const { return _isShown; }
    /// How often its pixels have been made; more than once when it came back after an unload.
    int countUploads() const { return _uploads; }

    /// How many textures exist, and the bytes that they take once uploaded.
    static int countAlive();
    static size_t countBytes();
    /// The processor time that the GL driver has taken to receive pictures and to free them, on
    /// the thread that uploads them, so that a benchmark can tell it from the game's own work.
    static double countSecondsInDriver();

private:
    void upload();

    std::string _name;
    Size _size;
    float _density;
    size_t _bytes;
    Source _source;
    uint64_t _lastUse = 0;
    uint64_t _uploadStep = 0;
    int _uploads = 0;
    bool _isShown = false;
    unsigned _handle = 0;
    bool _opaque;
    bool _smooth = true;
    std::optional<bool> _appliedSmooth;
};

}  // namespace engine
