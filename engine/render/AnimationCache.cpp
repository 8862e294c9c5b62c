/*
 * Holds one shared map of animations, keeping each alive until it is removed or another is added
 * under its name.
 */
#include "engine/render/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::get() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::add(const std::string& name, Animation* animation) {
    if (animation) _animations[name] = animation;
}

Animation* AnimationCache::find(const std::string& name) const {
    const auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : found->second.get();
}

}  // namespace engine
