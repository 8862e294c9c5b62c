#pragma once

#include <functional>

#include "Classes/Engine.h"

namespace namespaceWz {

/// The two celebrations. Each plays once when it is added, and goes with its parent.
class WzFireworks : public Layer {
public:
    /// These load the frames in the background, and must have finished before the matching
    /// `create`, which otherwise answers null. `loaded` is called once they are in.
    static void loadFinish(std::function<void()> loaded = {});
    static void loadLevelUp();
    /// Makes the frames of the level's fireworks known as `loadFinish` does, but leaves their
    /// pixels to be read when they are shown or loaded again: long before then, their room is
    /// wanted.
    static void loadFinishFrames();

    /// For a finished level. It plays its own sound, at once.
    static WzFireworks* createFinish();
    /// For a level that was unlocked. It is silent.
    static WzFireworks* createLevelUp();

private:
    bool initFinish();
    bool initLevelUp();
};

}  // namespace namespaceWz
