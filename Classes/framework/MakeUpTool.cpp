/*
 * Lets the player pick up a picture, drag it and see it spring home. A touch that begins on the
 * shown picture grows it to full size, each move shifts it by the finger's step, and an end or a
 * cancel sends it back to its home and resting scale. The owner follows along through three
 * callbacks.
 */
#include "Classes/framework/MakeUpTool.h"

#include "Classes/platform_bridges/CallIfSet.h"

namespace {

constexpr float SPRING_SECONDS = 0.3f;

}  // namespace

MakeUpTool* MakeUpTool::create(const std::string& path) {
    auto* tool = makeRef<MakeUpTool>();
    return tool->initWithFile(path) && tool->initTool() ? tool : nullptr;
}

bool MakeUpTool::initTool() {
    _initialAnchor = getAnchorPoint();
    setScale(_defaultScale);
    const auto letGo = [this](const Touch& touch) { toolTouchEnd(touch); };
    addTouchListener({.began = [this](const Touch& touch) { return toolTouchBegin(touch); },
                      .moved = [this](const Touch& touch) { toolTouchMove(touch); },
                      .ended = letGo,
                      .cancelled = letGo});
    return true;
}

void MakeUpTool::setDefaultScale(float scale) {
    _defaultScale = scale;
    setScale(scale);
}

void MakeUpTool::setPosition(Vec2 position) {
    if (!_homePosition) _homePosition = position;
    Sprite::setPosition(position);
}

bool MakeUpTool::toolTouchBegin(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location)) return false;
    // The end of the touch reads the home without a check, so a picture that was never placed gets
    // one here, before the drag moves it.
    if (!_homePosition) savePosition();
    stopAllActions();
    runAction(act::scaleTo(SPRING_SECONDS, 1));
    callIfSet(touchBeganCallback, this, touch.location);
    return true;
}

void MakeUpTool::toolTouchMove(const Touch& touch) {
    setPosition(getPosition() + touch.delta());
    // If the anchor of a picture 100 wide went from 0.5 to 0.7, 20 is taken off both points.
    const Vec2 offset = getContentSize().at(getAnchorPoint() - _initialAnchor);
    callIfSet(touchMovedCallback, this, touch.previous - offset, touch.location - offset);
}

void MakeUpTool::toolTouchEnd(const Touch& touch) {
    stopAllActions();
    runAction(act::together(act::moveTo(SPRING_SECONDS, *_homePosition),
                            act::scaleTo(SPRING_SECONDS, _defaultScale)));
    callIfSet(touchEndedCallback, this, touch.location);
}
