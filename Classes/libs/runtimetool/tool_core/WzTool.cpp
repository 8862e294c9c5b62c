/*
 * Creates tray tools and binds them to their targets, either an armature's bones or a single node.
 */
#include "Classes/libs/runtimetool/tool_core/WzTool.h"

WzTool* WzTool::create(const std::string& defaultImg, const std::string& selectImg,
                       const std::string& useImg) {
    auto* tool = makeRef<WzTool>();
    return tool->initTool(defaultImg, selectImg, useImg) ? tool : nullptr;
}

void WzTool::bindArmature(const Armature* armature) {
    const ToolBean* bean = getToolBean();
    // Checked before anything is cleared, so a tool without a record, or with a bone count of 0,
    // keeps its rectangles.
    if (!armature || !bean || bean->boneCount <= 0) return;
    clearRects();
    if (bean->boneCount == 1) addBoneRect(armature, bean->boneName);
    else addBoneRects(armature, bean->boneName, bean->boneCount);
}

void WzTool::bindNode(const Node* node) {
    if (!node) return;
    clearRects();
    addNodeRect(node, getBoneName());
}

void WzTool::addBoneRects(const Armature* armature, const std::string& base, int count) {
    // Numbering starts at 1: "tooth" with a count of 2 adds tooth_1 and tooth_2. A bone that fails
    // does not stop the others.
    for (int i = 1; i <= count; ++i) addBoneRect(armature, format("%s_%d", base.c_str(), i));
}
