/*
 * Sorts SDL's events by device: mouse and finger events meet in handlePointer, which feeds both
 * the engine's touch input and the tilt simulator, while keys go to the engine's back key or to
 * the simulator. One pointer at a time owns the touch, and _finger remembers which; moves and
 * releases of other pointers do not reach the engine as touches. Apart from the events,
 * sendAcceleration passes on one reading a step, from the sensor if it answers and else from the
 * simulator. letGo clears the touch and the simulator together.
 */
#include "host/Controls.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "host/Window.h"

using namespace engine;

namespace {

/// The mouse as a finger; no touch screen gives this number.
constexpr int64_t MOUSE = INT64_MIN;

// The type is asked by index, before opening, so no other sensor is opened. Null means no
// subsystem or no accelerometer, and read() takes it as having no reading.
SDL_Sensor* openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

std::optional<Acceleration> read(SDL_Sensor* sensor) {
    float push[3];
    if (!sensor || SDL_SensorGetData(sensor, push, 3) != 0) return std::nullopt;
    // SDL gives the force that holds the device up, in m/s²; the engine wants gravity, in g.
    constexpr double TO_GRAVITY = -1 / SDL_STANDARD_GRAVITY;
    // A device held upright at rest reports about +9.81 on y, which becomes -1 g: the same as the
    // simulator's reading without tilt.
    return Acceleration{push[0] * TO_GRAVITY, push[1] * TO_GRAVITY, push[2] * TO_GRAVITY};
}

Vec2 nearestWithin(const Rect& rect, Vec2 point) {
    return {std::clamp(point.x, rect.minX(), rect.maxX()),
            std::clamp(point.y, rect.minY(), rect.maxY())};
}

}  // namespace

Controls::Controls(const Window& window) : _window(window), _accelerometer(openAccelerometer()) {}

Controls::~Controls() {
    if (_accelerometer) SDL_SensorClose(_accelerometer);
}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            handlePointer(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, MOUSE,
                          _window.fractionAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            handlePointer(Phase::Move, MOUSE, _window.fractionAt(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN: handleFinger(Phase::Down, event.tfinger); break;
        case SDL_FINGERMOTION: handleFinger(Phase::Move, event.tfinger); break;
        case SDL_FINGERUP: handleFinger(Phase::Up, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
    }
}

void Controls::handleFinger(Phase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    handlePointer(phase, event.fingerId, {event.x, event.y});
}

void Controls::handlePointer(Phase phase, int64_t finger, Vec2 fraction) {
    const Vec2 point = _window.worldPointAt(fraction);
    // A tool that is dragged out of the picture stays at its edge.
    const Vec2 visiblePoint = nearestWithin(_window.getVisibleRect(), point);

    if (phase == Phase::Down) {
        // A press on the black bars does not claim _finger, so it starts no touch and no drag.
        if (point != visiblePoint) return;
        _finger = finger;
        Input::touchDown(finger, point);
        _tilt.pointerDown(point);
    } else if (phase == Phase::Move) {
        if (_finger == finger) Input::touchMove(finger, visiblePoint);
        // With no finger down, value_or lets the hovering mouse through, so that wiggling it
        // unpressed can shake the device. The simulator gets the unclamped point, so a drag goes
        // on tilting beyond the picture's edge.
        if (_finger.value_or(MOUSE) == finger) _tilt.pointerMove(point);
    } else if (_finger == finger) {
        _finger.reset();
        Input::touchUp(finger, visiblePoint);
        _tilt.pointerUp();
    }
}

void Controls::handleKey(const SDL_KeyboardEvent& event) {
    // A held key sends its press again and again; only the first one counts.
    if (event.repeat) return;
    const bool down = event.state == SDL_PRESSED;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: down ? Input::keyDown(Key::Back) : Input::keyUp(Key::Back); break;
        case SDLK_LEFT: _tilt.setKey(TiltSimulator::Key::Left, down); break;
        case SDLK_RIGHT: _tilt.setKey(TiltSimulator::Key::Right, down); break;
        case SDLK_SPACE: _tilt.setKey(TiltSimulator::Key::Shake, down); break;
    }
}

void Controls::sendAcceleration() {
    // The argument of value_or is evaluated in either case, so the simulator moves on by one step
    // a call even when the sensor answers.
    Input::accelerate(read(_accelerometer).value_or(_tilt.step()));
}

void Controls::letGo() {
    Input::cancelTouch();
    _finger.reset();
    _tilt = {};
}
