/*
 * Builds one bone node for each entry of the shared skeleton data, poses the nodes and draws them
 * by z. `pose` computes the poses by bone index and sorts again only when some z has changed.
 * `drawTree` first works out the placements in bone order, where a parent comes before its
 * children, and then draws in the sorted order.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>
#include <numeric>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

Rig::Rig(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    for (const BoneData& boneData : _data->bones) {
        // This pointer shares ownership of the whole skeleton data, so the entry lives as long as
        // the bone holds it.
        auto* bone = makeRef<Bone>(std::shared_ptr<const BoneData>(_data, &boneData));
        if (boneData.parent < 0) addChild(bone);
        else _bones[boneData.parent]->addChild(bone);
        _bones.emplace_back(bone);
    }
    // Counted only now that the tree is built, so that child bones are included.
    for (Bone* bone : _bones) bone->_ownChildren = bone->getChildCount();
    _placements.resize(_bones.size());
    sortByZ();
}

void Rig::pose(const Movement* movement, float frame) {
    _data->computePoses(movement, frame, _poses);
    bool reordered = false;
    for (size_t i = 0; i < _bones.size(); ++i) {
        reordered |= _poses[i].z != _bones[i]->getPose().z;
        _bones[i]->setPose(_poses[i]);
    }
    if (reordered) sortByZ();
}

void Rig::sortByZ() {
    _drawingOrder.resize(_bones.size());
    std::iota(_drawingOrder.begin(), _drawingOrder.end(), 0);
    // The sort is stable, so equal z keeps the file's order: z values 0, 1, 0 draw bones 0, 2, 1.
    std::ranges::stable_sort(_drawingOrder, {},
                             [this](size_t index) { return _bones[index]->getPose().z; });
}

void Rig::drawTree(Renderer& renderer, const DrawState& state) {
    const Placement origin{state.toWorld};
    for (size_t i = 0; i < _bones.size(); ++i) {
        const int parentIndex = _data->bones[i].parent;
        const Placement& parent = parentIndex < 0 ? origin : _placements[parentIndex];
        _placements[i] = {parent.toWorld * _bones[i]->getNodeToParentTransform(),
                          parent.shown && _bones[i]->isVisible()};
    }
    for (const size_t i : _drawingOrder) {
        if (!_placements[i].shown) continue;
        _bones[i]->drawOwn(renderer, {_placements[i].toWorld, state.color});
    }
}

}  // namespace engine
