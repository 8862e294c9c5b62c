/*
 * Joins a skeleton's shared data, the rig of bones built from it and the player that moves them.
 * `adopt` installs all of this and is used by the constructors and `init` alike. While the node is
 * in the running scene, a timer advances the player, which poses the rig and hands each movement's
 * bounds to `takeBounds`.
 */
#include "engine/skeleton/Armature.h"

#include "engine/core/Log.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    return createRef<Armature>(name);
}

// Empty data in place of none, so that `_data` and `_rig` can be used without a null check even
// before `init`.
Armature::Armature() : Armature(std::make_shared<SkeletonData>()) {}

Armature::Armature(std::shared_ptr<const SkeletonData> data) {
    setCascadesColor(true);
    adopt(std::move(data));
}

Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    // Nothing is replaced until the skeleton is found, so a failed `init` leaves the present one
    // as it was.
    auto data = ArmatureStore::find(name);
    if (!data) {
        logError("no skeleton named \"%s\" is loaded", name.c_str());
        return false;
    }
    adopt(std::move(data));
    return true;
}

void Armature::adopt(std::shared_ptr<const SkeletonData> data) {
    // The player points at a movement inside the old data, so it must let go before that data is
    // released.
    _animation.forget();
    if (_rig) _rig->removeFromParent();
    _data = std::move(data);
    _rig = makeRef<Rig>(_data);
    addChild(_rig);
    takeBounds(_data->restBounds);
}

const std::string& Armature::getSkeletonName() const {
    return _data->name;
}

Bone* Armature::getBone(std::string_view name) const {
    for (Bone* bone : _rig->getBones()) {
        if (bone->getName() == name) return bone;
    }
    return nullptr;
}

Sprite* Armature::getDisplay(std::string_view boneName) const {
    const Bone* bone = getBone(boneName);
    return bone ? bone->getDisplay() : nullptr;
}

std::vector<Bone*> Armature::getBones() const {
    return {_rig->getBones().begin(), _rig->getBones().end()};
}

void Armature::onEnter() {
    Node::onEnter();
    // Not once for all: a skeleton that was cleaned up plays on when it is added again.
    schedule("Armature::advance", 0, [this](float) { _animation.advance(); });
}

void Armature::setAnchorPoint(Vec2 anchorPoint) {
    // From here on `takeBounds` leaves the anchor alone. It sets its own through
    // `Node::setAnchorPoint`, which does not clear this flag.
    _anchoredAtOrigin = false;
    Node::setAnchorPoint(anchorPoint);
}

void Armature::takeBounds(const Rect& bounds) {
    // Bounds from (-30, -10) with size 100×50 put the rig at (30, 10) and the anchor at (0.3,
    // 0.2), so the skeleton's origin stays on the node's position. Empty bounds are kept out of
    // the division.
    const Vec2 origin = bounds.isEmpty() ? Vec2() : -bounds.origin;
    setContentSize(bounds.size);
    _rig->setPosition(origin);
    if (!_anchoredAtOrigin) return;
    Node::setAnchorPoint(bounds.isEmpty()
                             ? Vec2()
                             : Vec2(origin.x / bounds.size.width, origin.y / bounds.size.height));
}

}  // namespace engine
