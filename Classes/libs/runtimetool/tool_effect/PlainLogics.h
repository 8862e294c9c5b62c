#pragma once

#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"

/// Sends a logic event for each phase of a gesture.
class Logic_7 : public Runtime<Logic_7, OperateLogic> {
public:
    static inline const CreateDynamic Logic_7gd{"Logic_7", createRuntime};

    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;
    void touchClick(Vec2 point) override;
};

/// Keeps the number of a choice, such as a colour.
class Logic_MakeUp : public Runtime<Logic_MakeUp, OperateLogic> {
public:
    static inline const CreateDynamic Logic_MakeUpgd{"Logic_MakeUp", createRuntime};

    virtual void updateIndex(long index) { _index = index; }
    long getIndex() const { return _index; }

private:
    long _index = 1;
};
