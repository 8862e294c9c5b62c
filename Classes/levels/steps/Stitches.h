#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"

namespace steps {

/// A scene's member that closes an incision with four stitches, one for each drop of the needle.
/// It needs the frames "l2_stitches0_1.png" and "needle1_1.png" to "needle1_4.png".
class Stitches {
public:
    struct Seam {
        /// Shows each stitch, if it is there.
        Sprite* incision = nullptr;
        /// Where the needle appears for the first stitch, and how much further for each next one.
        Vec2 first;
        Vec2 pitch;
        std::string sound = "Sounds/Level4/needle.mp3";
    };

    /// For `onToolEnterRect`. The fourth finishes the step.
    void sew(CustomLevelLayer& scene, WzTool* tool, const Seam& seam);
    int getCount() const { return _count; }

private:
    void onStitchPlaced(CustomLevelLayer& scene, WzTool* tool, Sprite* incision);

    int _count = 0;
};

}  // namespace steps
