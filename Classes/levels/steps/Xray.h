#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/framework/CustomLevelLayer.h"

namespace steps {

/// A scene's member that keeps an x-ray film in the animation cache, and shows it.
class Xray {
public:
    enum class Hum { Once, Throughout };

    explicit Xray(std::string cacheName) : _cacheName(std::move(cacheName)) {}
    Xray(const Xray&) = delete;
    Xray& operator=(const Xray&) = delete;
    ~Xray();

    /// The scene's sheet must be loaded by now.
    void prepare(const std::vector<std::string>& frames = {"l2_xray_1.png", "l2_xray_2.png",
                                                           "l2_xray_1.png", "l2_xray_2.png",
                                                           "l2_xray_3.png"},
                 float secondsPerFrame = 0.4f) const;
    /// Whether `prepare` found all of its frames.
    bool hasFilm() const;
    /// The whole step, for `onToolEnterRect`: the film plays, its last frame stays a while, and the
    /// next tool is lit. A hum that goes on ends with every other effect. Without the film the tool
    /// is still taken and its target used up, but it is never done: a skip goes on.
    void show(CustomLevelLayer& scene, WzTool* tool, Vec2 position, Hum hum,
              std::function<void()> onDone = {}) const;

private:
    std::string _cacheName;
};

}  // namespace steps
