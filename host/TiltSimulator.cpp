#include "host/TiltSimulator.h"

#include <algorithm>
#include <utility>

using engine::Vec2;

namespace {

/// Dragging this far lays the device on its side.
constexpr double FULL_TILT_DRAG = 200;
/// In g a step. A key tilts slowly enough to watch; a drag is followed closely.
constexpr double KEY_SPEED = 0.025;
constexpr double DRAG_SPEED = 0.08;

/// A wiggle is strokes of at least this length, each of at most this many steps.
constexpr float SHORTEST_STROKE = 20;
constexpr long SLOWEST_STROKE = 45;

/// A shake jolts the device towards the player and away, by this many g.
constexpr double JOLT = 0.8;
constexpr long STEPS_A_JOLT = 4;
constexpr long SHAKE_STEPS = 16;

}  // namespace

bool TiltSimulator::Strokes::isWiggle(float position, long step) {
    const float travelled = position - _farthest.value_or(position);
    if (!_farthest || travelled * _direction > 0) {
        _farthest = position;
        return false;
    }
    if (std::abs(travelled) < SHORTEST_STROKE) return false;

    _farthest = position;
    const bool wasFirstStroke = std::exchange(_direction, travelled > 0 ? 1 : -1) == 0;
    if (wasFirstStroke) return false;
    const std::optional<long> turnBefore = std::exchange(_lastTurn, step);
    return turnBefore && step - *turnBefore <= SLOWEST_STROKE;
}

void TiltSimulator::pointerDown(Vec2 point) {
    _held = point;
    _draggedTilt = 0;
    // A finger jumps from tap to tap, which is no wiggle.
    _across = _upAndDown = {};
    pointerMove(point);
}

void TiltSimulator::pointerMove(Vec2 point) {
    if (_held) {
        const double dragged = point.x - std::exchange(*_held, point).x;
        _draggedTilt = std::clamp(_draggedTilt + dragged / FULL_TILT_DRAG, -1.0, 1.0);
    }
    const bool across = _across.isWiggle(point.x, _step);
    const bool upAndDown = _upAndDown.isWiggle(point.y, _step);
    if (across || upAndDown) _shakesUntil = _step + SHAKE_STEPS;
}

void TiltSimulator::pointerUp() {
    _held.reset();
}

void TiltSimulator::setKey(Key key, bool down) {
    switch (key) {
        case Key::Left: _left = down; break;
        case Key::Right: _right = down; break;
        case Key::Shake:
            _shakeHeld = down;
            if (down) _shakesUntil = _step + SHAKE_STEPS;
            break;
    }
}

double TiltSimulator::wantedTilt() const {
    if (_left != _right) return _left ? -1 : 1;
    return _draggedTilt;
}

engine::Acceleration TiltSimulator::step() {
    const double speed = _left != _right ? KEY_SPEED : DRAG_SPEED;
    _tilt += std::clamp(wantedTilt() - _tilt, -speed, speed);
    // A flick may be over before the tilt has caught up with it; it is played out first.
    const bool caughtUp = std::abs(_tilt - _draggedTilt) < DRAG_SPEED / 100;
    if (!_held && (caughtUp || _left || _right)) _draggedTilt = 0;

    const bool shakes = _shakeHeld || _step < _shakesUntil;
    const double jolt = _step / STEPS_A_JOLT % 2 == 0 ? JOLT : -JOLT;
    ++_step;
    return {_tilt, -std::sqrt(std::max(0.0, 1 - _tilt * _tilt)), shakes ? jolt : 0};
}
