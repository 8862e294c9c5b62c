#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/MovementPlayer.h"

namespace engine {

class Rig;
struct SkeletonData;

/// A skeletal animation:
///
///     ArmatureStore::add("Levels/Level2/syringe/syringe.ExportJson");
///     auto* syringe = Armature::create("syringe");
///     syringe->getAnimation().play("action", Loop::Once);
///
/// Its content is the skeleton's bounds, and children are placed from their lower left corner.
/// Until the game sets an anchor point, the skeleton's origin lies at the node's position. Its
/// opacity and tint reach its displays and its children.
class Armature : public Node {
public:
    /// In its rest pose. Null, and an error line, when the store has no skeleton of that name.
    static Armature* create(const std::string& name);
    /// It has no bones until `init` succeeds.
    Armature();
    explicit Armature(std::shared_ptr<const SkeletonData> data);
    ~Armature() override;
    using Node::init;
    virtual bool init(const std::string& name);

    MovementPlayer& getAnimation() { return _animation; }
    const std::string& getSkeletonName() const;

    /// Null when there is no such bone.
    Bone* getBone(std::string_view name) const;
    /// Null when there is no such bone, or it has no pictures.
    Sprite* getDisplay(std::string_view boneName) const;
    /// In the file's order.
    std::vector<Bone*> getBones() const;

    void setAnchorPoint(Vec2 anchorPoint) override;
    void onEnter() override;

private:
    friend class MovementPlayer;

    void adopt(std::shared_ptr<const SkeletonData> data);
    void takeBounds(const Rect& bounds);

    std::shared_ptr<const SkeletonData> _data;
    Ptr<Rig> _rig;
    bool _anchoredAtOrigin = true;
    MovementPlayer _animation{*this};
};

}  // namespace engine
