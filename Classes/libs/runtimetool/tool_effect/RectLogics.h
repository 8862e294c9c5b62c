#pragma once

#include <string>

#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"

/// Knows where those bones of the record's target lie whose names contain the record's bone name.
/// Its subclasses act where a move comes from, and leave their particles where the use began.
class OperateLogic_rect : public Runtime<OperateLogic_rect, OperateLogic> {
public:
    static inline const CreateDynamic OperateLogic_rectgd{"OperateLogic_rect", createRuntime};

    static constexpr const char* NO_RECT = "no_rect";

    void dataRefresh() override;
    /// The name of the bone there, or `NO_RECT`.
    std::string isInRect(Vec2 point) const;

protected:
    /// The display of a bone that `isInRect` has named; null for `NO_RECT`.
    Sprite* findDisplay(const std::string& name) const;

    TreatmentTool::Rects _rects;

private:
    Weak<Armature> _armature;
};

/// Reveals each bone once.
class Logic_5 : public Runtime<Logic_5, OperateLogic_rect> {
public:
    static inline const CreateDynamic Logic_5gd{"Logic_5", createRuntime};

    void touchMove(Vec2 previous, Vec2 current) override;
};

/// Hides a bone, and says so on every move over it.
class Logic_6 : public Runtime<Logic_6, OperateLogic_rect> {
public:
    static inline const CreateDynamic Logic_6gd{"Logic_6", createRuntime};

    void touchMove(Vec2 previous, Vec2 current) override;
};

/// Rubs bones away, a fifth at a time.
class Logic_8 : public Runtime<Logic_8, OperateLogic_rect> {
public:
    static inline const CreateDynamic Logic_8gd{"Logic_8", createRuntime};

    void touchMove(Vec2 previous, Vec2 current) override;

private:
    void puffAt(Vec2 point) const;

    int _rubCount = 0;
};
