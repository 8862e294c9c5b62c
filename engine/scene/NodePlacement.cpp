/*
 * Turns a node's placement into transforms, and carries points and boxes between spaces. Each
 * setter stores its value and marks the transform as stale; the next reader recomputes it once and
 * keeps it. World transforms are multiplied up through the parents each time, so a moved ancestor
 * has nothing to tell its descendants.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::setPosition(Vec2 position) {
    _position = position;
    markTransformChanged();
}

void Node::setAnchorPoint(Vec2 anchorPoint) {
    _anchorPoint = anchorPoint;
    markTransformChanged();
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    _ignoresAnchor = ignore;
    markTransformChanged();
}

void Node::setContentSize(Size size) {
    _contentSize = size;
    markTransformChanged();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    markTransformChanged();
}

void Node::setScale(float scaleX, float scaleY) {
    _scale = {scaleX, scaleY};
    markTransformChanged();
}

void Node::setSkew(Vec2 degrees) {
    _skew = degrees;
    markTransformChanged();
}

Affine Node::computeTransform() const {
    const Vec2 pivot = _contentSize.at(_anchorPoint);
    // With size 100×50, anchor (0.5, 0.5) and position (200, 100), the pivot is (50, 25) and an
    // unturned, unscaled node has its corner at (150, 75); with the anchor ignored, at (200, 100).
    Affine transform =
        Affine::from(_ignoresAnchor ? _position + pivot : _position, _rotation, _scale);
    if (_skew != Vec2()) {
        transform =
            transform * Affine{1, std::tan(toRadians(_skew.y)), std::tan(toRadians(_skew.x)), 1};
    }
    // This factor applies first: it brings the pivot to the origin, so scaling, skewing and
    // turning leave it in place.
    return transform * Affine{.tx = -pivot.x, .ty = -pivot.y};
}

const Affine& Node::getNodeToParentTransform() const {
    if (std::exchange(_transformChanged, false)) _transform = computeTransform();
    return _transform;
}

Affine Node::getNodeToWorldTransform() const {
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform()
                   : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return getNodeToWorldTransform().apply(point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect({}, _contentSize));
}

Rect Node::getWorldBox() const {
    return getNodeToWorldTransform().apply(Rect({}, _contentSize));
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    // Tested in the node's own space, as the upright world box of a turned node has empty corners.
    return Rect({}, _contentSize).contains(convertToNodeSpace(worldPoint));
}

}  // namespace engine
