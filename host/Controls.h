#pragma once

#include <SDL.h>

#include <optional>

#include "host/TiltSimulator.h"

class Window;

/// Turns the mouse, the touch screen, the keys and the accelerometer into the engine's input.
class Controls {
public:
    explicit Controls(const Window& window);
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;
    ~Controls();

    void handle(const SDL_Event& event);
    /// Hands the engine the accelerometer's reading for the coming step.
    void sendAcceleration();
    /// Ends the touch and lets go of the keys, for when the window can no longer hear of that.
    void letGo();

private:
    enum class Phase { Down, Move, Up };

    void handlePointer(Phase phase, int64_t finger, engine::Vec2 fraction);
    void handleFinger(Phase phase, const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);

    const Window& _window;
    SDL_Sensor* _accelerometer = nullptr;
    TiltSimulator _tilt;
    /// The finger that came down last, until it is lifted.
    std::optional<int64_t> _finger;
};
