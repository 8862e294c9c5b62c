/*
 * Scales the view so that the whole design area fits into the frame, then turns layout coordinates
 * into world points. setUpScreenAdapter has to run first, because it sets the margin by which
 * design coordinates are shifted. Placing one node beside another works from the two boxes and
 * needs no such set-up. The _G_ functions for positions go through the shared instance.
 */
#include "Classes/AdapterScreen.h"

#include <algorithm>

#include "Classes/VisibleRect.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace {

template <class Flags>
bool has(Flags flags, Flags flag) {
    // True when the two values share a bit. NONE shares none, so an axis given NONE passes its
    // coordinate through unchanged.
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

Vec2 positionBeside(const Node& node, const Node& reference, float gap,
                    kRelativeLocationType where) {
    using enum kRelativeLocationType;
    // Both boxes are unscaled; the node's is around its own position.
    const Size size = node.getContentSize(), referenceSize = reference.getContentSize();
    const Vec2 at = reference.getPosition();
    // The node's box as seen from its own position: 100 wide and anchored in the middle, it runs
    // from -50 to 50.
    const Rect own(-size.at(node.getAnchorPoint()), size);
    const Rect other(at - referenceSize.at(reference.getAnchorPoint()), referenceSize);

    // With that node, a gap of 10 and a reference whose left edge is at 300, x becomes 300 - 10 -
    // 50 = 240. The other axis takes the reference's position, so the anchor points line up there,
    // not the centres.
    if (has(where, LEFT_OF)) return {other.minX() - gap - own.maxX(), at.y};
    if (has(where, ABOVE)) return {at.x, other.maxY() + gap - own.minY()};
    if (has(where, RIGHT_OF)) return {other.maxX() + gap - own.minX(), at.y};
    if (has(where, BELOW)) return {at.x, other.minY() - gap - own.maxY()};
    return {};
}

}  // namespace

AdapterScreen* AdapterScreen::getInstance() {
    static auto* instance = new AdapterScreen;
    return instance;
}

void AdapterScreen::setUpScreenAdapter(float width, float height) {
    _designSize = {width, height};
    View* view = Director::get().getView();
    const Size frame = view->getFrameSize();
    // The smaller ratio keeps both sides inside. A 1080 x 1920 frame with a 640 x 960 design gives
    // min(1.6875, 2), so the view becomes 640 x 1137.8, and the surplus height is shown rather
    // than cut.
    const float scale = std::min(frame.width / width, frame.height / height);
    view->setDesignResolution({frame.width / scale, frame.height / scale});
    // Half of the surplus on each axis, here (0, 88.9).
    _margin = Director::get().getWinSize().center() - _designSize.center();
}

Vec2 AdapterScreen::getPosition(float x, float y, BorderType xType, BorderType yType) const {
    using enum BorderType;
    const Rect visible = VisibleRect::getVisibleRect();

    // An offset from the right counts inwards: 20 from a visible edge at 640 gives 620. A flag of
    // the other axis, such as TOP here, has no effect.
    if (has(xType, DESIGN)) x += _margin.x;
    else if (has(xType, LEFT)) x += visible.minX();
    else if (has(xType, RIGHT)) x = visible.maxX() - x;

    if (has(yType, DESIGN)) y += _margin.y;
    else if (has(yType, BOTTOM)) y += visible.minY();
    else if (has(yType, TOP)) y = visible.maxY() - y;

    return {x, y};
}

void AdapterScreen::setExactPosition(Node* node, float x, float y, Vec2 anchorPoint,
                                     BorderType xType, BorderType yType) const {
    node->setAnchorPoint(anchorPoint);
    node->setPosition(getPosition(x, y, xType, yType));
}

Vec2 AdapterScreen::setPositionByNode(Node* node, const Node* reference, float gap,
                                      kRelativeLocationType where) const {
    node->setPosition(positionBeside(*node, *reference, gap, where));
    return node->getPosition();
}

Vec2 AdapterScreen::getCenterFromNode(const Node* node, int dx, int dy) const {
    return _G_GetCenterOfNode(node, dx, dy);
}

Vec2 _G_GetPosition(float x, float y, BorderType xType, BorderType yType) {
    return AdapterScreen::getInstance()->getPosition(x, y, xType, yType);
}

void _G_SetPosition(Node* node, float x, float y, BorderType xType, BorderType yType) {
    node->setPosition(_G_GetPosition(x, y, xType, yType));
}

Vec2 _G_GetCenterOfNode(const Node* node, int dx, int dy) {
    return node->getContentSize().center() + Vec2(static_cast<float>(dx), static_cast<float>(dy));
}
