#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Listener.h"
#include "host/TiltSimulator.h"

namespace playtest {

/// A player's hand: the only way in which a tour acts on the game. It moves at a hand's pace while
/// the game runs, and refuses a point outside the window. Points are world points.
///
/// As on the desktop, the pointer and the keys also make the accelerometer's readings.
class Hand {
public:
    using Condition = std::function<bool()>;
    /// Points a second.
    static constexpr float CAREFUL = 250, USUAL = 600, FAST = 1500;
    /// The seconds of play after which a wait counts as never ending.
    static constexpr double PATIENCE = 20;

    virtual ~Hand() = default;

    /// Lets the game run.
    void wait(double seconds);
    /// Fails, saying `what` it waited for, when its patience is at an end.
    void waitUntil(const std::string& what, const Condition& condition, double patience = PATIENCE);

    void press(engine::Vec2 point);
    /// Stops early when `until` comes true.
    void slideTo(engine::Vec2 point, float speed = USUAL, const Condition& until = {});
    void slideBy(engine::Vec2 distance, float speed = USUAL, const Condition& until = {});
    /// Moves the pressed finger to and fro between two points.
    void rubUntil(const std::string& what, engine::Vec2 from, engine::Vec2 to,
                  const Condition& condition, float speed = USUAL);
    /// Does nothing when the finger is up.
    void release();
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, float speed = USUAL);
    /// Another finger lands before the pressed one has lifted, and is the hand's from then on.
    void pressAnother(engine::Vec2 point);
    /// Taps that all begin and end between two steps, as they do after a slow frame.
    void jab(const std::vector<engine::Vec2>& points);
    bool isPressed() const { return _pressed; }
    engine::Vec2 getFinger() const { return _finger; }

    void pressBack();
    /// The keys that stand in for the sensor.
    void setKey(TiltSimulator::Key key, bool down);
    /// Feeds this reading in each step, as a real sensor would; nothing hands back to the pointer.
    void setSensor(std::optional<engine::Acceleration> reading) { _sensor = reading; }

protected:
    /// One step of the game.
    virtual void stepGame() = 0;

private:
    void advance();
    void moveFinger(engine::Vec2 point);

    engine::Vec2 _finger;
    int64_t _fingerId = 0;
    bool _pressed = false;
    TiltSimulator _tilt;
    std::optional<engine::Acceleration> _sensor;
};

}  // namespace playtest
