#pragma once

#include "tools/playtest/core/Tour.h"
#include "tools/playtest/monkey/Dice.h"

namespace playtest {

/// The wild moves. Each begins wherever the finger is, and may leave it down.
class Mischief {
public:
    Mischief(Tour& tour, Dice& dice) : _tour(tour), _dice(dice) {}

    /// How often it goes for a button, from 0 to 1. Buttons soon lead out of a scene.
    void setButtonShare(float share) { _buttonShare = share; }
    void makeMove();
    /// Lifts the finger, lets the keys go, and holds the device still.
    void calmDown();

private:
    engine::Vec2 chooseSpot();
    /// On a tool whose turn it is, or else anywhere.
    engine::Vec2 chooseTool();
    /// Where a child loses what it holds: at an edge or a corner, or on the HUD.
    engine::Vec2 chooseRim();
    engine::Vec2 near(engine::Vec2 point, float distance);
    float chooseSpeed();
    void takeHold();
    void perhapsLetGo();

    void tap();
    void drum();
    void jab();
    void drag();
    void loseAtRim();
    void rub();
    void hold();
    void landSecondFinger();
    void pressBack();
    void tilt();
    void shake();
    void useKey();
    void switchAway();
    void dawdle();

    Tour& _tour;
    Dice& _dice;
    float _buttonShare = 0;
};

}  // namespace playtest
