/*
 * Combines the pose that a movement gives a bone with what the game has set on the node, and draws
 * the result. The two are stored apart and meet only in `computeTransform` and `getDrawnOpacity`,
 * so a new pose never overwrites the game's values. The display is a child sprite that sends
 * opacity changes back to its bone. `drawOwn` draws it with the opacity the bone has worked out.
 */
#include "engine/skeleton/Bone.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Bone::Display : public Sprite {
public:
    explicit Display(Bone* bone) : _bone(bone) {}

    void setOpacity(int opacity) override {
        // The bone records the value and returns it through `takeOpacity`. Were the bone to call
        // `setOpacity` on its display instead, the two would call each other without end.
        if (_bone) _bone->setOpacity(opacity);
    }
    void takeOpacity(int opacity) { Sprite::setOpacity(opacity); }

    /// As `visit`, but with the opacity that the bone has worked out in place of its own.
    void drawFor(Renderer& renderer, const DrawState& bone) {
        if (!isVisible()) return;
        Color tint = getColor();
        // The sprite's own opacity is already part of the bone's color, and would count twice.
        tint.a = 255;
        drawTree(renderer, {bone.toWorld * getNodeToParentTransform(), bone.color * tint});
    }

private:
    Weak<Bone> _bone;
};

Bone::Bone(std::shared_ptr<const BoneData> data) : _data(std::move(data)) {
    setName(_data->name);
    // Not the bone's own `setOpacity`, which would mark the rest opacity as an override by the
    // game.
    Node::setOpacity(_data->restOpacity);
    if (!_data->displays.empty()) {
        _display = makeRef<Display>(this);
        _display->takeOpacity(_data->restOpacity);
        showPicture(0);
        addChild(_display);
    }
    setPose(_data->rest);
}

Bone::~Bone() = default;

Sprite* Bone::getDisplay() const {
    return _display;
}

void Bone::setOpacity(int opacity) {
    _opacityOverridden = true;
    Node::setOpacity(opacity);
    if (_display) _display->takeOpacity(opacity);
}

int Bone::getDrawnOpacity() const {
    if (_pose.display < 0) return 0;
    if (!_pose.opacity) return getOpacity();
    // With a track at 128 and an override of 100, the share is about 0.39 and the result 50.
    // Without an override the track stands alone, so the rest opacity does not dim it.
    const float share = _opacityOverridden ? getOpacity() / 255.f : 1;
    return static_cast<int>(std::lround(*_pose.opacity * share));
}

Affine Bone::computeTransform() const {
    // Skew and anchor point have no part in this, unlike in a plain node.
    return Affine::from(_pose.position + getPosition(), _pose.rotation + getRotation(),
                        {_pose.scale.x * getScaleX(), _pose.scale.y * getScaleY()});
}

void Bone::setPose(const Pose& pose) {
    // A negative index means no picture. The sprite then keeps its last one, and `getDrawnOpacity`
    // answers 0 to hide it.
    if (pose.display >= 0 && pose.display != _pose.display) showPicture(pose.display);
    if (pose.position != _pose.position || pose.rotation != _pose.rotation ||
        pose.scale != _pose.scale) {
        markTransformChanged();
    }
    _pose = pose;
}

void Bone::showPicture(int index) {
    const DisplayData& picture = _data->displays[index];
    _display->setSpriteFrame(picture.frame);
    _display->setAnchorPoint(picture.anchor);
}

void Bone::drawOwn(Renderer& renderer, const DrawState& state) {
    if (const int opacity = getDrawnOpacity(); opacity > 0) {
        Color color = getColor();
        color.a = static_cast<uint8_t>(opacity);
        _display->drawFor(renderer, {state.toWorld, state.color * color});
    }
    // Spares copying the child list when the game has added nothing.
    if (getChildCount() == _ownChildren) return;
    for (Node* child : getChildren()) {
        if (child != _display && !dynamic_cast<Bone*>(child)) child->visit(renderer, state);
    }
}

}  // namespace engine
