/*
 * Turns a list of frames into a timed animation and plays it on a sprite. The action is a tween
 * over the whole duration, whose progress picks the frame to show. Loops are part of that
 * progress, so the tween itself runs once.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame,
                             int loops) {
    if (frames.empty() || std::ranges::count(frames, nullptr) > 0) return nullptr;
    return makeRef<Animation>(frames, secondsPerFrame, loops);
}

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names,
                                           float secondsPerFrame, int loops) {
    std::vector<SpriteFrame*> frames;
    for (const std::string& name : names) {
        frames.push_back(SpriteFrameCache::get().getFrame(name));
        if (!frames.back()) return nullptr;
    }
    return create(frames, secondsPerFrame, loops);
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, int loops)
    : _frames(frames.begin(), frames.end()),
      _secondsPerFrame(secondsPerFrame),
      _loops(std::max(loops, 1)) {}

float Animation::getDuration() const {
    return _secondsPerFrame * _frames.size() * _loops;
}

// With 4 frames and 2 loops, progress 0.5 gives index 4, the first frame of the second loop.
// Progress 1 gives 8, which is clamped to 7, so the last frame stays.
SpriteFrame* Animation::frameAt(float progress) const {
    constexpr float ROUNDING = 0.001f;  // A frame that is due on a step shows on that step.
    const int total = static_cast<int>(_frames.size()) * _loops;
    const int index = std::clamp(static_cast<int>(progress * total + ROUNDING), 0, total - 1);
    return _frames[index % _frames.size()];
}

Action act::animate(Animation* animation) {
    if (!animation) return {};
    // The action holds the animation, which may otherwise lose its last owner before or while it
    // plays.
    return tween(animation->getDuration(), [held = Ptr<Animation>(animation)](Node& node) -> Apply {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // Logged when the tween meets its node, not at each progress; the steps then do nothing.
        if (!sprite) logError("Only a sprite can play a frame animation");
        return [held, sprite](float progress) {
            if (sprite) sprite->setSpriteFrame(held->frameAt(progress));
        };
    });
}

}  // namespace engine
