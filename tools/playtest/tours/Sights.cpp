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

Rect inkOf(const Sprite& sprite) {
    const SpriteFrame* frame = sprite.getSpriteFrame();
    const Rect ink = frame ? frame->getInk() : Rect({}, sprite.getContentSize());
    const Size size = sprite.getContentSize();
    // The ink is measured on the picture as it stands; a flip mirrors it within the sprite.
    const Vec2 origin{sprite.isFlippedX() ? size.width - ink.maxX() : ink.minX(),
                      sprite.isFlippedY() ? size.height - ink.maxY() : ink.minY()};
    return sprite.getNodeToWorldTransform().apply(Rect(origin, ink.size));
}

}  // namespace playtest
