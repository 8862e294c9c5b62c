#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/input/Listener.h"

/// Stands in for an accelerometer. The arrow keys, or dragging sideways, tilt the device. Space, or
/// wiggling the pointer in any direction, pressed or not, shakes it.
///
/// A tilt changes too gently to pass for a shake, and a shake tilts nothing.
class TiltSimulator {
public:
    enum class Key { Left, Right, Shake };

    /// Points are world points.
    void pointerDown(engine::Vec2 point);
    void pointerMove(engine::Vec2 point);
    void pointerUp();
    void setKey(Key key, bool down);

    /// The reading for the next step.
    engine::Acceleration step();

private:
    /// Follows the pointer along one axis, and notices when it turns back.
    class Strokes {
    public:
        /// Whether the pointer, now at this position, has just turned back twice in quick
        /// succession.
        bool isWiggle(float position, long step);

    private:
        std::optional<float> _farthest;
        int _direction = 0;
        std::optional<long> _lastTurn;
    };

    double wantedTilt() const;

    long _step = 0;
    long _shakesUntil = 0;
    double _tilt = 0;
    double _draggedTilt = 0;
    std::optional<engine::Vec2> _held;  ///< Where the pointer is, while it is pressed.
    Strokes _across;
    Strokes _upAndDown;
    bool _left = false;
    bool _right = false;
    bool _shakeHeld = false;
};
