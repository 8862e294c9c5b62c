#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"

namespace engine {

class Sprite;
struct BoneData;

/// A joint of a skeleton: a node below its parent bone, with its display as a child.
///
/// Movements never write what the game can set, so that survives them. The node's position and
/// rotation start at 0 and are added to the pose; its scale multiplies the pose's. Hiding a bone
/// hides the bones below it; hiding its display hides just that picture.
class Bone : public Node {
public:
    explicit Bone(std::shared_ptr<const BoneData> data);
    ~Bone() override;

    /// The one sprite that shows whichever of the bone's pictures is current; it keeps the last one
    /// while the movement shows none. Null only for a bone that has no pictures at all.
    Sprite* getDisplay() const;
    const Pose& getPose() const { return _pose; }

    /// A bone and its display share one opacity, which starts as the file's rest opacity. Setting
    /// it on either overrides that; an opacity track then multiplies it.
    void setOpacity(int opacity) override;
    /// What the opacity and the movement come to, 0 to 255; 0 when it shows no picture.
    int getDrawnOpacity() const;

protected:
    Affine computeTransform() const override;

private:
    friend class Rig;
    class Display;

    void setPose(const Pose& pose);
    void showPicture(int index);
    void drawOwn(Renderer& renderer, const DrawState& state);

    std::shared_ptr<const BoneData> _data;
    Pose _pose;
    Ptr<Display> _display;
    size_t _ownChildren = 0;  ///< Its display and bones; any more were added by the game.
    bool _opacityOverridden = false;
};

}  // namespace engine
