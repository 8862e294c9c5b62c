/*
 * Turns finger movement into progress along a straight course, and builds the cutting and
 * unrolling steps on it. `start` sets a course, `grab` decides whether a touch takes hold, and
 * `follow` moves the handle and reports progress until the length is reached. `cut` and `unroll`
 * only supply callbacks that scale the incision or move the window over the gauze.
 */
#include "Classes/levels/steps/OneWayDrag.h"

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/levels/steps/Sounds.h"
#include "Classes/libs/ClipLayer.h"

namespace steps {
namespace {

/// The part of an incision's way that the knife must go. A child lifts the knife when the line
/// looks whole, and the last bit of it is drawn as the knife is taken away.
constexpr float CUT_TO_FINISH = 0.85f;

}  // namespace

void OneWayDrag::start(WzTouchableSprite* handle, Course course) {
    _course = std::move(course);
    _dragged = 0;
    // The course and distance are already replaced, so a handle that stays the same keeps its
    // callbacks and a touch in progress carries on. The callbacks hold `this`, so the drag must
    // stay where it is while they can be called.
    if (handle == _handle) return;
    _handle = handle;
    handle->setTouchEnable([this](const Touch& touch) { return grab(touch); },
                           [this](const Touch& touch) { follow(touch); });
}

bool OneWayDrag::grab(const Touch& touch) const {
    if (!_handle || !_handle->isVisible() || !_handle->containsWorldPoint(touch.location))
        return false;
    if (_course.onGrab) _course.onGrab();
    return true;
}

void OneWayDrag::follow(const Touch& touch) {
    // Only the part of the movement along the way counts: going down, a delta of (2, -6) gives 6.
    const float along = touch.delta().x * _course.way.x + touch.delta().y * _course.way.y;
    // Capped at the length: from 95 of 100, a move of 10 advances 5. Once the end is reached
    // nothing can exceed it, so `onDone` is called once per course.
    const float reached = std::min(_dragged + along, _course.length);
    if (!_handle || reached <= _dragged) return;

    const Vec2 move = (_course.way + Vec2(0, _course.slope)) * (reached - _dragged);
    _dragged = reached;
    _handle->setPosition(_handle->getPosition() + move);
    if (_course.onMove) _course.onMove(reached / _course.length, move);
    if (reached < _course.length) return;
    // A copy, as it may replace the course.
    if (const auto onDone = _course.onDone) onDone();
}

void cut(CustomLevelLayer& scene, WzTool* tool, OneWayDrag& drag, const Cut& cut) {
    cut.incision->setVisible(true);
    cut.incision->setScale(0);
    const auto onGrab = [cut] {
        if (cut.onGrab) cut.onGrab();
        playSound(sounds::STRONG_SQUIRT);
    };
    const auto onMove = [incision = Weak<Node>(cut.incision)](float progress, Vec2) {
        // The course is 85 long for a cut of 100, so halfway, at 42.5, the scale is 0.425 and the
        // incision keeps up with the knife.
        if (incision) incision->setScale(progress * CUT_TO_FINISH);
    };
    const auto onDone = [&scene, tool, cut, incision = Weak<Node>(cut.incision)] {
        if (incision) incision->setScale(1);
        cut.knife->removeFromParent();
        if (cut.onDone) cut.onDone();
        // Nothing here removes the tool's target, so that must have happened before this point.
        finishStep(scene, tool);
    };
    drag.start(cut.knife, {cut.way, cut.slope, cut.length * CUT_TO_FINISH, onGrab, onMove, onDone});
}

Node* unroll(CustomLevelLayer& scene, OneWayDrag& drag, const Gauze& gauze) {
    const Rect strip = gauze.strip->getBoundingBox();
    // Half the way from the centre is the starting edge: rightward gives the anchor (0, 0.5),
    // downward (0.5, 1).
    const Vec2 firstEdge = strip.at(anchor::CENTER - gauze.way / 2);
    gauze.roll->setPosition(firstEdge);
    gauze.strip->setName("ClipGauze");

    // The window starts just before the strip, and follows the roll.
    auto* clip = ClipLayer::create(gauze.window, {});
    clip->setOpacity(0);
    clip->addChild(gauze.strip);
    clip->setCutOriginByAnchor(firstEdge, anchor::CENTER + gauze.way / 2);

    const auto onDone = [&scene, then = gauze.onDone] {
        scene.dismissIndicator();
        if (then) then();
    };
    drag.start(gauze.roll, {.way = gauze.way,
                            .length = gauze.way.x != 0 ? strip.size.width : strip.size.height,
                            .onGrab = [] { playSound(sounds::BANDAGE); },
                            .onMove = [clip](float, Vec2 move) { clip->setCutMove(move); },
                            .onDone = onDone});
    return clip;
}

}  // namespace steps
