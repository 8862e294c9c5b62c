#pragma once

#include <map>
#include <string>

#include "engine/render/Animation.h"

namespace engine {

/// Frame animations by name.
class AnimationCache {
public:
    static AnimationCache& get();

    /// A null animation is passed over.
    void add(const std::string& name, Animation* animation);
    /// Null, with no error line, when there is none of that name.
    Animation* find(const std::string& name) const;
    void remove(const std::string& name) { _animations.erase(name); }
    void removeAll() { _animations.clear(); }

private:
    std::map<std::string, Ptr<Animation>> _animations;
};

}  // namespace engine
