/*
 * Follows a touch from the listener to the handler. A touch that hits the widget presses it; each
 * move then either drags the scroll view, which cancels the press, or updates the pressed state.
 * Lifting and cancelling both lead to `endPress`, where `_following` lets a touch end just once.
 * The hit test weighs a control's enlarged reach against clipping ancestors and neighbouring
 * controls.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float LEAST_TOUCH_SIZE = 76;
/// A control that is drawn smaller than this, as while it pops up, loses its reach with its size.
constexpr float LEAST_SCALE_WITH_FULL_REACH = 0.4f;
/// A small finger wanders: a press holds this far beyond where it could have begun.
constexpr float PRESS_SLACK = 16;

template <class T>
T* findAncestor(const Node& node) {
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        if (auto* found = dynamic_cast<T*>(above)) return found;
    }
    return nullptr;
}

bool isBelow(const Node& node, const Node& ancestor) {
    const Node* above = node.getParent();
    while (above && above != &ancestor) above = above->getParent();
    return above != nullptr;
}

}  // namespace

Widget::Widget() {
    setAnchorPoint(anchor::CENTER);
    setCascadesColor(true);
}

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    listen();
}

void Widget::setTouchHandler(TouchHandler handler) {
    _touchHandler = std::move(handler);
    setTouchEnabled(true);
}

bool Widget::isUsable() const {
    if (!_touchEnabled || !isRunning() || !isShown()) return false;
    for (const Widget* widget = this; widget; widget = findAncestor<Widget>(*widget)) {
        if (!widget->_enabled) return false;
    }
    return true;
}

bool Widget::isHitAt(Vec2 worldPoint) {
    if (!isUsable() || !isWithinReach(worldPoint, 0) || isClippedAt(worldPoint)) return false;
    // On its own picture the widget wins at once. In the margin around it, it gives way to a
    // control that is drawn there.
    return containsWorldPoint(worldPoint) || !isOnNeighbour(worldPoint);
}

void Widget::onEnter() {
    Node::onEnter();
    listen();
}

void Widget::onExit() {
    // Cleared first, so a touch under way ends without a tap and without `Cancelled`.
    _following = false;
    setPressed(false);
    Node::onExit();
}

void Widget::drawTree(Renderer& renderer, const DrawState& state) {
    if (!clipsChildren()) return Node::drawTree(renderer, state);
    renderer.pushScissor(state.toWorld.apply(Rect({}, getContentSize())));
    Node::drawTree(renderer, state);
    renderer.popScissor();
}

void Widget::listen() {
    // A listener that is still attached is kept, or the widget would hear each touch twice; one
    // that has lost its node is replaced. Turning touch off leaves it attached, and `isUsable`
    // then refuses the touches.
    if (!_touchEnabled || (_listener && _listener->getNode())) return;
    _listener = addTouchListener({.began = [this](const Touch& touch) { return touchBegan(touch); },
                                  .moved = [this](const Touch& touch) { touchMoved(touch); },
                                  .ended = [this](const Touch& touch) { touchEnded(touch); },
                                  .cancelled = [this](const Touch&) { endPress(false); }});
}

bool Widget::touchBegan(const Touch& touch) {
    if (!isHitAt(touch.location)) return false;
    auto* self = dynamic_cast<ScrollView*>(this);
    _scroller = self ? self : findAncestor<ScrollView>(*this);
    // Stops a glide, so the finger catches the moving content.
    if (_scroller) _scroller->grab();
    _following = true;
    setPressed(true);
    tell(TouchEventType::Began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    // `drag` stays true for the rest of the touch; after the first time `endPress` does nothing.
    if (_scroller && _scroller->drag(touch)) return endPress(false);
    if (!_following) return;
    // A finger that slides off releases the widget but is still followed, so it can press again on
    // its return.
    setPressed(holdsPressAt(touch.location));
    tell(TouchEventType::Moved);
}

void Widget::touchEnded(const Touch& touch) {
    // Needed even when a drag has already cancelled the press, since this is where a fling starts.
    if (_scroller) _scroller->letGo();
    endPress(holdsPressAt(touch.location));
}

void Widget::endPress(bool tapped) {
    if (!_following) return;
    // Cleared before the callbacks, so that one which removes the widget or ends the press again
    // causes no second report.
    _following = false;
    setPressed(false);
    // Comes before the handler, which thus finds a check box already switched.
    if (tapped) onTapped();
    tell(tapped ? TouchEventType::Ended : TouchEventType::Cancelled);
}

bool Widget::holdsPressAt(Vec2 worldPoint) const {
    return isUsable() && isWithinReach(worldPoint, PRESS_SLACK);
}

bool Widget::isWithinReach(Vec2 worldPoint, float slack) const {
    const Affine toWorld = getNodeToWorldTransform();
    const auto reach = [&](float length, Vec2 axis) {
        // The axis length is the scale in the world. At 0.5 the least size is 76 / 0.5 = 152 local
        // points, 76 in the world; at 0.1 it is 76 / 0.4 = 190, just 19 in the world. Slack counts
        // twice, once for each side.
        const float scale = std::max(axis.length(), LEAST_SCALE_WITH_FULL_REACH);
        return std::max(length, isControl() ? LEAST_TOUCH_SIZE / scale : 0) + 2 * slack / scale;
    };
    const Size size = getContentSize();
    const Size area(reach(size.width, {toWorld.a, toWorld.b}),
                    reach(size.height, {toWorld.c, toWorld.d}));
    // Comparing in local space makes the reach turn with a rotated widget.
    return Rect::around(size.center(), area).contains(toWorld.inverse().apply(worldPoint));
}

bool Widget::isClippedAt(Vec2 worldPoint) const {
    for (auto* above = findAncestor<Widget>(*this); above; above = findAncestor<Widget>(*above)) {
        if (above->clipsChildren() && !above->containsWorldPoint(worldPoint)) return true;
    }
    return false;
}

/// Whether the point lies on the picture of another control of the same layout.
bool Widget::isOnNeighbour(Vec2 worldPoint) {
    Widget* root = this;
    while (auto* above = findAncestor<Widget>(*root)) root = above;
    return root->find([&](Node& node) {
        const auto* other = dynamic_cast<Widget*>(&node);
        // `isBelow` leaves out the controls that this widget lies inside, which would otherwise
        // claim its margin.
        return other && other->isControl() && other->isShown() && !isBelow(*this, *other) &&
               other->containsWorldPoint(worldPoint) && !other->isClippedAt(worldPoint);
    });
}

void Widget::setPressed(bool pressed) {
    // Without this check each move would restart the squash of a `Control`.
    if (_pressed == pressed) return;
    _pressed = pressed;
    onPressedChanged();
}

void Widget::tell(TouchEventType type) {
    // A copy, as the handler may replace itself.
    if (const TouchHandler handler = _touchHandler) handler(this, type);
}

}  // namespace engine
