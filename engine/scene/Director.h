#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Renderer;
class Scene;
class View;

/// Holds the view and the stack of scenes, and advances the game in fixed steps.
class Director {
public:
    static Director& get();

    void setView(std::unique_ptr<View> view);
    View* getView() const { return _view.get(); }
    /// In points. Without a view the window is 640×960.
    Size getWinSize() const;
    Rect getVisibleRect() const;
    float getPixelsPerPoint() const;

    // Changes of scene take effect at the end of the step; a null scene is passed over. With a fade
    // the old scene exits at once and stands still while it fades to black; the new one enters at
    // once and appears in the second half.

    void runScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    void pushScene(Scene* scene, float fadeSeconds = 0);
    /// Popping the last scene ends the application.
    void popScene(float fadeSeconds = 0);
    Scene* getRunningScene() const;
    size_t countScenes() const { return _stack.size(); }
    /// From the request for a change of scene to the end of its fade.
    bool isInTransition() const;

    /// Input, finished loads, actions, timers, physics, the change of scene, saving, the pool.
    void step();
    /// Hands the running scene, or the fade between two, to the renderer.
    void draw(Renderer& renderer);

    /// While the frame loop is stopped, the host neither steps nor draws.
    void stopAnimation();
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    /// The time between displayed frames that the host aims for. Steps are always 1/60 s.
    void setFrameInterval(double seconds) { _frameInterval = seconds; }
    double getFrameInterval() const { return _frameInterval; }
    /// Whether the host reports frame statistics.
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayingStats() const { return _displayStats; }

    /// Asks the host to end the application.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }
    /// Lets every scene and cached picture go and saves the settings. The view stays, and the
    /// director can start anew.
    void shutDown();

private:
    struct Fade {
        Ptr<Scene> from;
        double seconds = 0;
        double elapsed = 0;
    };

    Director();
    ~Director();
    bool wantsAnotherScene() const;
    void dropTopScene();
    void changeScene();
    void advanceFade();

    std::unique_ptr<View> _view;
    std::vector<Ptr<Scene>> _stack;
    Ptr<Scene> _running;
    float _nextFadeSeconds = 0;
    std::optional<Fade> _fade;
    double _frameInterval = 1.0 / 60;
    bool _animating = true;
    bool _displayStats = false;
    bool _ended = false;
};

}  // namespace engine
