#pragma once

#include <string>

#include "Classes/Engine.h"
#include "engine/skeleton/Armature.h"

enum class MouseHoleType { NONE, CHARACTER, BOMB };

/// One hole of the whack-a-mole game. Its occupant pops up, waits a second and ducks again.
class MouseHole : public Node {
public:
    enum class State { IDLE, APPEARING, DISAPPEARING, WAITING, HIT };

    static MouseHole* create(const std::string& armatureName, const std::string& appearMovement,
                             const std::string& disappearMovement, const std::string& hitMovement);

    /// Of the last occupant, also after it has gone.
    virtual MouseHoleType getHoleType() const { return _holeType; }
    virtual void setHoleType(MouseHoleType type) { _holeType = type; }
    using Node::init;
    virtual bool init(const std::string& armatureName, const std::string& appearMovement,
                      const std::string& disappearMovement, const std::string& hitMovement);

    /// Chooses the next occupant.
    void setHole(MouseHoleType type, const std::string& appearMovement,
                 const std::string& disappearMovement, const std::string& hitMovement);
    void appear();
    void onhit();

    State getHoleState() const { return _holeState; }
    bool canBeHit() const { return _holeState == State::APPEARING || _holeState == State::WAITING; }

private:
    bool initHole();
    void onMovementEnded(const std::string& movement);
    void changeHoleWait();
    void changeHoleDisappear();
    void changeHoleNormal();
    /// Does nothing without a movement.
    void playOnce(const std::string& movement, State state);

    Ptr<Armature> _armature;
    std::string _armatureName;
    std::string _appearMovement;
    std::string _disappearMovement;
    std::string _hitMovement;
    State _holeState = State::IDLE;
    MouseHoleType _holeType = MouseHoleType::NONE;
};
