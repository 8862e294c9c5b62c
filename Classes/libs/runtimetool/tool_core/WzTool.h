#pragma once

#include <string>

#include "Classes/libs/runtimetool/tool_core/Tool.h"

/// A tool of a tray, whose record names its targets.
class WzTool : public Tool {
public:
    /// The names are sprite frames. Null when the first is empty.
    static WzTool* create(const std::string& defaultImg, const std::string& selectImg,
                          const std::string& useImg);

    /// Replaces the rectangles by those of the record's bones, unless it counts none.
    void bindArmature(const Armature* armature);
    /// Replaces the rectangles by the node's, under the record's bone name.
    void bindNode(const Node* node);
    /// Adds the rectangles of the bones base_1 to base_count.
    void addBoneRects(const Armature* armature, const std::string& base, int count);
};
