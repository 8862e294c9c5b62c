#pragma once

#include "Classes/Engine.h"

class Tool;

/// How a tool reacts to one phase of a gesture. It is made for one execution and keeps no state.
class Effect : public Ref {
public:
    virtual bool init() { return true; }
    /// `regrab` tells that the gesture began away from every tool and took up the active one.
    virtual void execute(Tool* /*tool*/, bool /*regrab*/) { logDebug("Effect execute!"); }
};
