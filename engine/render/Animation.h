#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames that a sprite shows one after the other.
class Animation : public Ref {
public:
    /// Null when there are no frames or one of them is null.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame,
                             int loops = 1);
    /// From the sprite frame cache. Null, and an error line, when a frame is missing.
    static Animation* createWithFrameNames(const std::vector<std::string>& names,
                                           float secondsPerFrame, int loops = 1);

    Animation(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, int loops);

    const std::vector<Ptr<SpriteFrame>>& getFrames() const { return _frames; }
    /// In seconds, with all its loops.
    float getDuration() const;
    /// The frame at a progress from 0 to 1 through all its loops.
    SpriteFrame* frameAt(float progress) const;

private:
    std::vector<Ptr<SpriteFrame>> _frames;
    float _secondsPerFrame;
    int _loops;
};

namespace act {
/// For a sprite, which keeps the last frame. A null animation does nothing.
Action animate(Animation* animation);
}  // namespace act

}  // namespace engine
