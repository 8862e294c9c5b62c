/*
 * Plays the cream step as a chain of skeleton movements: `start` uncaps the tube, `waitForRubbing`
 * readies the squeeze, and `putAway` clears up and leads to `onCreamDone`, which ends the step.
 * Frame events pause the skeleton and finger moves resume it, so the squeeze goes on as long as
 * the player rubs. The callbacks capture `this`, so the object must outlive them.
 */
#include "Classes/levels/level2/CreamTube.h"

#include "Classes/levels/steps/Steps.h"

using namespace steps;

namespace level2 {
namespace {

constexpr char UNCAP[] = "bb_1";
constexpr char SQUEEZE[] = "bb_3";
constexpr char TUBE_BONE[] = "bb_2";
constexpr float SECONDS_OF_STARS = 0.5f;

}  // namespace

void CreamTube::start(WzTool* tool, Use use) {
    _tool = tool;
    _use = std::move(use);
    _tube = showSkeleton(_scene, "bb", _use.position);
    // Without its skeleton the cream is on at once.
    if (!_tube) {
        if (_use.onSqueezedOut) _use.onSqueezedOut();
        finishStep(_scene, tool);
        return;
    }
    _tube->setRotation(_use.turn);
    _tube->setScale(_use.scale);
    playThen(_tube, UNCAP, [this] { onCreamMovementEvent(); });
    _tube->getAnimation().setFrameHandler([this](const std::string&) { onCreamFrameEvent(); });
    _tube->setTouchEnable([this](const Touch& touch) { return onCreamTouchBegan(touch); },
                          [this](const Touch&) { onCreamTouchMoved(); });
    playSound(sounds::CREAM);
}

void CreamTube::onCreamMovementEvent() {
    // Both movements end here and are told apart by name: after the cap comes the rubbing, after
    // the squeeze the clearing up.
    _tube->getAnimation().getCurrentMovement() == UNCAP ? waitForRubbing() : putAway();
}

bool CreamTube::onCreamTouchBegan(const Touch& touch) const {
    return isOnBone(_tube, TUBE_BONE, touch);
}

void CreamTube::onCreamTouchMoved() {
    // Called on every move, even while the movement runs; the sound and the resume below wait for
    // a pause.
    if (_use.onRub) _use.onRub();
    if (!_tube->getAnimation().isPaused()) return;
    AudioHelper::getInstance()->playLoopSound(sounds::SWAB, 0.7f, 1);
    _tube->getAnimation().resume();
}

void CreamTube::onCreamFrameEvent() {
    _tube->getAnimation().pause();
}

void CreamTube::waitForRubbing() {
    cue(_tube, SQUEEZE, [this] { onCreamMovementEvent(); });
    const Sprite* tube = _tube->getDisplay(TUBE_BONE);
    const Vec2 middle = tube ? worldCenterOf(tube) : _tube->getPosition();
    _hand = showRubbingHand(_scene, middle - Vec2(10, 0));
}

void CreamTube::putAway() {
    sparkle(_scene, _use.wound);
    if (_use.onSqueezedOut) _use.onSqueezedOut();
    _tube->removeFromParent();
    if (_hand) _hand->removeFromParent();
    _scene.runAfter(SECONDS_OF_STARS, [this] { onCreamDone(); });
}

void CreamTube::onCreamDone() {
    finishStep(_scene, _tool);
}

}  // namespace level2
