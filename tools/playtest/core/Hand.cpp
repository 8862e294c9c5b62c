/*
 * Plays a finger, the back key and the tilt sensor in game time. Waiting and sliding come down to
 * `advance`, which feeds in the tilt and takes one game step, so gestures last a whole number of
 * steps. `_finger`, `_pressed` and `_fingerId` hold the current touch, and `moveFinger` refuses
 * points outside the window.
 */
#include "tools/playtest/core/Hand.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tools/playtest/core/Options.h"

using namespace engine;

namespace playtest {
namespace {

/// How long a finger rests when it has landed, and how long it takes to get to the next spot.
constexpr double DWELL = 0.05;
constexpr double LIFT = 0.1;

long stepsIn(double seconds) {
    return std::lround(seconds * Clock::STEPS_PER_SECOND);
}

}  // namespace

void Hand::wait(double seconds) {
    for (long left = stepsIn(seconds); left > 0; --left) advance();
}

void Hand::waitUntil(const std::string& what, const Condition& condition, double patience) {
    // The condition is asked before each step and once after the last: patience worth 2 steps
    // means 3 questions. One that already holds takes no time.
    for (long left = stepsIn(patience); !condition(); --left) {
        if (left <= 0) throw Failure{format("waited %g s in vain for %s", patience, what.c_str())};
        advance();
    }
}

void Hand::press(Vec2 point) {
    release();
    // Comes before the flag is set, so that a refused point leaves nothing pressed.
    moveFinger(point);
    _pressed = true;
    Input::touchDown(_fingerId, point);
    _tilt.pointerDown(point);
    wait(DWELL);
}

void Hand::slideTo(Vec2 point, float speed, const Condition& until) {
    if (!_pressed) throw Failure{"the tour slides a finger that is not pressed"};
    const auto stride = static_cast<float>(speed * Clock::STEP);
    while (_finger != point && !(until && until())) {
        const float left = _finger.distanceTo(point);
        // The last stride lands on the point itself, which lets the comparison above end the loop:
        // with 25 left and a stride of 10, the finger moves 10, 10 and 5.
        moveFinger(left <= stride ? point : _finger + (point - _finger) * (stride / left));
        Input::touchMove(_fingerId, _finger);
        _tilt.pointerMove(_finger);
        advance();
    }
}

void Hand::slideBy(Vec2 distance, float speed, const Condition& until) {
    slideTo(_finger + distance, speed, until);
}

void Hand::rubUntil(const std::string& what, Vec2 from, Vec2 to, const Condition& condition,
                    float speed) {
    const double deadline = Clock::seconds() + PATIENCE;
    for (; !condition(); std::swap(from, to)) {
        // Between two equal ends the finger would soon stand still, no step would pass and the
        // deadline would never come, so that fails at once.
        if (from == to || Clock::seconds() > deadline) throw Failure{"rubbed in vain for " + what};
        slideTo(from, speed, condition);
    }
}

void Hand::release() {
    // A second release neither lifts nor waits, so `press` can call this whether or not a finger
    // is down.
    if (!std::exchange(_pressed, false)) return;
    Input::touchUp(_fingerId, _finger);
    _tilt.pointerUp();
    wait(LIFT);
}

void Hand::tap(Vec2 point) {
    press(point);
    release();
}

void Hand::drag(Vec2 from, Vec2 to, float speed) {
    press(from);
    slideTo(to, speed);
    release();
}

void Hand::pressAnother(Vec2 point) {
    const Vec2 earlier = _finger;
    // Clearing the flag keeps the release inside `press` from lifting the earlier finger. That one
    // goes up under its own number after the new one has rested, so both touch for `DWELL`.
    const bool wasPressed = std::exchange(_pressed, false);
    ++_fingerId;
    press(point);
    if (wasPressed) Input::touchUp(_fingerId - 1, earlier);
}

void Hand::jab(const std::vector<Vec2>& points) {
    _pressed = false;
    _tilt.pointerUp();
    for (const Vec2 point : points) {
        moveFinger(point);
        // Down and up fall within one step, each pair under a new number; the game steps once,
        // after the last point.
        Input::touchDown(++_fingerId, point);
        Input::touchUp(_fingerId, point);
    }
    advance();
}

void Hand::pressBack() {
    Input::keyDown(Key::Back);
    wait(DWELL);
    Input::keyUp(Key::Back);
    wait(LIFT);
}

void Hand::setKey(TiltSimulator::Key key, bool down) {
    _tilt.setKey(key, down);
}

void Hand::advance() {
    // The simulator steps even when `_sensor` replaces its reading, and the reading is handed in
    // before the game steps.
    const Acceleration simulated = _tilt.step();
    Input::accelerate(_sensor.value_or(simulated));
    stepGame();
}

void Hand::moveFinger(Vec2 point) {
    if (!Director::get().getVisibleRect().contains(point)) {
        throw Failure{format("the point (%g, %g) lies outside the window", point.x, point.y)};
    }
    _finger = point;
}

}  // namespace playtest
