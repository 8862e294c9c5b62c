#pragma once

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/scene/Application.h"
#include "host/Controls.h"

/// Steps the game 60 times a second and shows it, whatever the display's rate. While the window is
/// minimised it only waits for events.
class FrameLoop {
public:
    FrameLoop(engine::Application& application, Window& window);

    /// Returns when the window is closed or the game ends itself.
    void run();

private:
    using Time = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void waitWhileStopped();
    void advance();
    void reportStatistics();

    engine::Application& _application;
    Window& _window;
    Controls _controls;
    engine::StepPacer _pacer;
    Time::time_point _lastAdvance = Time::now();
    int _stepsNotShown = 0;
    bool _hasShownFrame = false;
    bool _inBackground = false;

    uint64_t _reportedAtStep = 0;
    int _framesSinceReport = 0;
};
