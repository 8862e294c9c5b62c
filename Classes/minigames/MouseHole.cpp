/*
 * Runs one hole as a small state machine driven by its armature. appear and onhit start a movement
 * and set the matching state; when the movement ends, onMovementEnded leads on to the wait or back
 * to idle. The wait ends in the disappearing movement, whose end also leads to idle.
 */
#include "Classes/minigames/MouseHole.h"

namespace {

constexpr float WAIT_SECONDS = 1;

}  // namespace

MouseHole* MouseHole::create(const std::string& armatureName, const std::string& appearMovement,
                             const std::string& disappearMovement, const std::string& hitMovement) {
    return createRef<MouseHole>(armatureName, appearMovement, disappearMovement, hitMovement);
}

bool MouseHole::init(const std::string& armatureName, const std::string& appearMovement,
                     const std::string& disappearMovement, const std::string& hitMovement) {
    _armatureName = armatureName;
    setHole(MouseHoleType::NONE, appearMovement, disappearMovement, hitMovement);
    return Node::init() && initHole();
}

bool MouseHole::initHole() {
    _armature = Armature::create(_armatureName);
    if (!_armature) return false;
    addChild(_armature);
    // Plays on the armature, so it must follow the null test.
    changeHoleNormal();
    _armature->getAnimation().setMovementHandler(
        [this](Armature*, MovementEvent event, const std::string& movement) {
            // Any event but the start counts as an end. The idle movement may report here too, but
            // its name matches none of the three and is ignored.
            if (event != MovementEvent::Start) onMovementEnded(movement);
        });
    return true;
}

void MouseHole::setHole(MouseHoleType type, const std::string& appearMovement,
                        const std::string& disappearMovement, const std::string& hitMovement) {
    // Call this while the hole is idle. Ends are recognised by comparing with the current names,
    // so after a change in mid-movement the old movement's end would match nothing and the state
    // would not move on.
    setHoleType(type);
    _appearMovement = appearMovement;
    _disappearMovement = disappearMovement;
    _hitMovement = hitMovement;
}

void MouseHole::appear() {
    playOnce(_appearMovement, State::APPEARING);
}

void MouseHole::onhit() {
    playOnce(_hitMovement, State::HIT);
}

void MouseHole::onMovementEnded(const std::string& movement) {
    if (movement == _appearMovement) changeHoleWait();
    else if (movement == _disappearMovement || movement == _hitMovement) changeHoleNormal();
}

void MouseHole::changeHoleWait() {
    _holeState = State::WAITING;
    // A hit does not call the wait off: the occupant ducks when it ends, also a beaten one, or the
    // next that has come up meanwhile.
    runAfter(WAIT_SECONDS, [this] { changeHoleDisappear(); });
}

void MouseHole::changeHoleDisappear() {
    playOnce(_disappearMovement, State::DISAPPEARING);
}

void MouseHole::changeHoleNormal() {
    _armature->getAnimation().play("well_single");
    _holeState = State::IDLE;
}

void MouseHole::playOnce(const std::string& movement, State state) {
    if (movement.empty()) return;
    _armature->getAnimation().play(movement, Loop::Once);
    _holeState = state;
}
