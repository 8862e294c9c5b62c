/*
 * Shows a picture through a stencil that slides over it and stays on the screen. A move limits the
 * stencil's position, takes the decoration along and, if enabled, looks for a named rectangle that
 * the stencil matches. That search compares areas against the largest seen so far, which adding
 * rectangles can raise and removing them doesn't lower.
 */
#include "Classes/libs/qob_extends/WzFilter.h"

#include <algorithm>

#include "Classes/VisibleRect.h"

namespace namespaceWz {
namespace {

constexpr int EFFECT_Z = 10;
/// Lets a rectangle inside the largest one fit in spite of rounding.
constexpr float AREA_TOLERANCE = 1.0001f;

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

float limit(float value, float reach) {
    return std::max(-reach, std::min(reach, value));
}

}  // namespace

WzFilter* WzFilter::create(Sprite* stencil, Sprite* content) {
    return createRef<WzFilter>(stencil, content);
}

WzFilter* WzFilter::createWithPath(const std::string& stencil, const std::string& content) {
    return create(Sprite::create(stencil), Sprite::create(content));
}

WzFilter* WzFilter::createWithFrameName(const std::string& stencil, const std::string& content) {
    return create(Sprite::createWithSpriteFrameName(stencil),
                  Sprite::createWithSpriteFrameName(content));
}

bool WzFilter::init(Sprite* stencil, Sprite* content) {
    if (!stencil || !content || !Node::init()) return false;
    _stencil = stencil;
    _content = content;

    _clippingNode = ClippingNode::create(stencil);
    _clippingNode->setPosition(VisibleRect::center());
    _clippingNode->setContentSize(content->getContentSize());
    _clippingNode->addChild(content, 0);
    addChild(_clippingNode, 0);

    // Half the screen less half the stencil: on a screen 960 wide, a stencil 200 wide may go 480 -
    // 100 = 380 points either way.
    _reach = VisibleRect::visibleSize().center() - stencil->getContentSize().center();
    noteArea(stencil->getBoundingBox());
    return true;
}

void WzFilter::addFilterEffect(Sprite* effect) {
    if (!effect) return;
    _filterEffect = effect;
    _clippingNode->addChild(effect, EFFECT_Z);
}

void WzFilter::move(Vec2 delta) {
    const Vec2 from = _stencil->getPosition();
    const Vec2 to(limit(from.x + delta.x, _reach.x), limit(from.y + delta.y, _reach.y));
    _stencil->setPosition(to);
    // Adds the distance really moved, not `delta`, so that the effect stops with the stencil at an
    // edge.
    if (_filterEffect) _filterEffect->setPosition(_filterEffect->getPosition() + to - from);
    if (_overlapEnabled) checkOverlap();
}

void WzFilter::checkOverlap() {
    Rect window = _stencil->getBoundingBox();
    const Vec2 pivot = _clippingNode->getContentSize().at(_clippingNode->getAnchorPoint());
    window.origin = _clippingNode->convertToWorldSpace(window.origin + pivot);

    for (const auto& [name, rect] : _checkRects) {
        // With a window of 120 by 120 as the largest, a rectangle inside it leaves the union at
        // 14400, which fits; one sticking out 5 points at the side makes it 125 by 120, or 15000,
        // which doesn't.
        if (areaOf(rect.unionWith(window)) > _largestArea * AREA_TOLERANCE) continue;
        // Copies, since the callback may remove the rectangle or replace itself.
        if (const auto callback = overlapCallback) callback(std::string(name), window);
        // Going on would use an iterator whose entry the callback may have erased.
        return;
    }
}

void WzFilter::addCheckRect(const std::string& name, const Rect& rect) {
    if (_checkRects.emplace(name, rect).second) noteArea(rect);
}

void WzFilter::addCheckObject(const std::string& name, const Node* node) {
    addCheckRect(name, {node->convertToWorldSpace({}), node->getBoundingBox().size});
}

void WzFilter::noteArea(const Rect& rect) {
    _largestArea = std::max(_largestArea, areaOf(rect));
}

}  // namespace namespaceWz
