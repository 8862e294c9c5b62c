#pragma once

#include <string>

#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"
#include "engine/render/Image.h"

namespace engine {
class Bone;
}

/// Leaves bubbles, the record's `targetPath`, where the tool is dragged over the opaque pixels of
/// one bone of the record's target.
class Logic_3 : public Runtime<Logic_3, OperateLogic> {
public:
    static inline const CreateDynamic Logic_3gd{"Logic_3", createRuntime};

    void dataRefresh() override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;
    void clearResults() override { fadeOutResults(); }
    /// Whether the bone's picture shows anything there.
    bool isInRect(Vec2 point) const;

protected:
    virtual Vec2 getMaskScale(const Bone& /*bone*/) const { return {1, 1}; }
    virtual void createBubbles(Vec2 point);
    /// False when there is no picture for it.
    bool growBubble(Vec2 point, int z, float seconds, float scale);

private:
    void canCreateBubbles() { _canCreate = true; }
    void readSpritePixels(const Sprite& sprite, Vec2 scale);

    Rect _maskRect;
    Image _maskImage;
    bool _canCreate = true;
    Schedule _schedule{*this};
};

/// A bubble of any size on every move, behind the scene.
class Logic_5_ext : public Runtime<Logic_5_ext, Logic_3> {
public:
    static inline const CreateDynamic Logic_5_extgd{"Logic_5_ext", createRuntime};

protected:
    void createBubbles(Vec2 point) override;
};

/// The same on a bone that is scaled, and only up to a limit.
class Logic_1_ext : public Runtime<Logic_1_ext, Logic_5_ext> {
public:
    static inline const CreateDynamic Logic_1_extgd{"Logic_1_ext", createRuntime};

protected:
    Vec2 getMaskScale(const Bone& bone) const override;
    void createBubbles(Vec2 point) override;
};

/// Pops the bubbles that it was given, where the tool is held.
class Logic_4 : public Runtime<Logic_4, OperateLogic> {
public:
    static inline const CreateDynamic Logic_4gd{"Logic_4", createRuntime};

    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void rest() override;
    void clearResults() override { fadeOutResults(); }

    /// Takes the nodes out of the list.
    void addNode(std::vector<Ptr<Node>>& nodes);
    /// Whether the node lies on the line that rises at 45 degrees from the screen's edge to the
    /// point.
    static bool isCrossRect(const Node* node, Vec2 point);

private:
    void checkBubbles();

    Vec2 _lastPoint;
    Schedule _schedule{*this};
};
