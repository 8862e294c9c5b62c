#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/Bone.h"

namespace engine {

struct Movement;
struct SkeletonData;

/// The node at a skeleton's origin. The bones hang below it as a tree, which gives them their
/// transforms, but it draws them itself: their order runs across the whole tree.
class Rig : public Node {
public:
    explicit Rig(std::shared_ptr<const SkeletonData> data);

    /// The rest pose for a null movement.
    void pose(const Movement* movement, float frame);
    const std::vector<Ptr<Bone>>& getBones() const { return _bones; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    struct Placement {
        Affine toWorld;
        bool shown = true;
    };

    void sortByZ();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Ptr<Bone>> _bones;
    std::vector<size_t> _drawingOrder;
    // These two are kept only to spare an allocation in each step.
    std::vector<Pose> _poses;
    std::vector<Placement> _placements;
};

}  // namespace engine
