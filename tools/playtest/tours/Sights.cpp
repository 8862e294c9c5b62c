#include "tools/playtest/tours/Sights.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tools/playtest/core/Eyes.h"

namespace playtest {

using namespace engine;

bool shows(const Sprite& sprite, const std::string& frame) {
    const SpriteFrame* wanted = SpriteFrameCache::get().findFrame(frame);
    return wanted && sprite.getSpriteFrame() == wanted;
}

Armature* seeSkeleton(const std::string& namePrefix) {
    return see<Armature>(
        [&](Armature& each) { return each.getSkeletonName().starts_with(namePrefix); });
}

std::vector<Sprite*> seePictures(const std::string& frame) {
    return seeAll<Sprite>([&](Sprite& each) { return shows(each, frame); });
}

bool sees(const std::string& frame) {
    return !seePictures(frame).empty();
}

Sprite* seeFile(const std::string& path) {
    const Texture* wanted = TextureCache::get().addImage(path);
    return see<Sprite>([wanted](Sprite& each) { return each.getTexture() == wanted; });
}

}  // namespace playtest
