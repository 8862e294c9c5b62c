#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace engine {
namespace {

/// A child's tap is rarely still, so a drag begins only after this many points.
constexpr float DRAG_THRESHOLD = 18;
/// The share of its speed that a fling keeps in each step.
constexpr float GLIDE_KEEPS = 0.92f;
constexpr float SLOWEST_GLIDE = 0.3f;
/// A finger that has rested this long before it is lifted flings nothing.
constexpr double REST_SECONDS = 0.08;
constexpr const char* GLIDE_TIMER = "ScrollView::glide";

}  // namespace

ScrollView* ScrollView::create() {
    return makeRef<ScrollView>();
}

ScrollView::ScrollView() : _inner(Panel::create()) {
    addChild(_inner);
    setClipping(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerSize(Size size) {
    _inner->setContentSize(size);
    setOffset(_offset);
}

void ScrollView::setDirection(Direction direction) {
    _direction = direction;
    setOffset(0);
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    setOffset(_offset);
}

void ScrollView::setOffset(float offset) {
    _offset = std::clamp(offset, 0.f, getRange());
    const float atTop = getContentSize().height - getInnerSize().height;
    _inner->setPosition(_direction == Direction::Horizontal ? Vec2(-_offset, 0)
                                                            : Vec2(0, atTop + _offset));
}

void ScrollView::grab() {
    unschedule(GLIDE_TIMER);
    _dragging = false;
    _velocity = 0;
}

bool ScrollView::drag(const Touch& touch) {
    if (!_dragging && (getRange() <= 0 || !isUsable() ||
                       std::abs(measure(touch.start, touch.location)) < DRAG_THRESHOLD)) {
        return false;
    }
    const float distance = measure(_dragging ? touch.previous : touch.start, touch.location);
    _dragging = true;
    _velocity = (_velocity + measure(touch.previous, touch.location)) / 2;
    _movedAt = Clock::seconds();
    setOffset(_offset + distance);
    return true;
}

void ScrollView::letGo() {
    if (!_dragging || Clock::seconds() - _movedAt > REST_SECONDS) return;
    schedule(GLIDE_TIMER, 0, [this](float) { glide(); });
}

void ScrollView::glide() {
    const float before = _offset;
    _velocity *= GLIDE_KEEPS;
    setOffset(_offset + _velocity);
    if (std::abs(_offset - before) < SLOWEST_GLIDE) unschedule(GLIDE_TIMER);
}

float ScrollView::getRange() const {
    const Size inner = getInnerSize();
    const Size view = getContentSize();
    return std::max(0.f, _direction == Direction::Horizontal ? inner.width - view.width
                                                             : inner.height - view.height);
}

/// What such a move of the finger adds to the offset.
float ScrollView::measure(Vec2 fromWorld, Vec2 toWorld) const {
    const Vec2 move = convertToNodeSpace(toWorld) - convertToNodeSpace(fromWorld);
    return _direction == Direction::Horizontal ? -move.x : move.y;
}

}  // namespace engine
