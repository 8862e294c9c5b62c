#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// The bits that the drawing surface must have.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 8;
};

/// The surface that the game is shown on: a frame of pixels, and the size in points that fills it.
/// A host derives its window from this.
class View {
public:
    static constexpr Size DEFAULT_SIZE{640, 960};
    using Factory = std::function<std::unique_ptr<View>(const std::string& name)>;

    /// A view made by the host's factory; null when that fails. Without a factory it is 640×960 and
    /// has nothing to draw on.
    static std::unique_ptr<View> create(const std::string& name);
    static void setFactory(Factory factory);
    static void setContextAttributes(const ContextAttributes& attributes);
    static const ContextAttributes& getContextAttributes();

    View(std::string name, Size frameSize);
    virtual ~View() = default;

    const std::string& getName() const { return _name; }
    /// In pixels. It stays as it was at the start: a resized window only scales the picture.
    Size getFrameSize() const { return _frameSize; }

    /// Scales this size uniformly until it covers the frame; what reaches beyond is not visible.
    void setDesignResolution(Size size) { _designSize = size; }
    Size getDesignResolution() const { return _designSize; }
    float getPixelsPerPoint() const;
    /// As it is on the screen now, which differs once a window was resized. New pictures and text
    /// are made fine enough for this.
    virtual float getShownPixelsPerPoint() const { return getPixelsPerPoint(); }
    Rect getVisibleRect() const;

private:
    std::string _name;
    Size _frameSize;
    Size _designSize;
};

}  // namespace engine
