#pragma once

#include <string>

#include "Classes/Engine.h"

/// What a row of a tool table says about a tool's work. A scene may change it to aim the tool
/// anew.
class ToolBean : public Ref {
public:
    static ToolBean* create() { return makeRef<ToolBean>(); }

    /// The skeleton that some logics work on. No column sets it.
    Weak<Ref> target;
    std::string boneName;
    /// 1 stands for the bone `boneName`; N for the bones boneName_1 to boneName_N.
    int boneCount = 0;
    std::string brushPath;
    std::string targetPath;
    std::string particle;
    std::string soundClickEnd;
    std::string soundClick;
    std::string shadowImg;
};
