/*
 * Builds touchable sprites that are empty, or take their picture from a file, a frame or a frame's
 * name.
 */
#include "Classes/libs/qob_extends/WzTouchableSprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace namespaceWz {

WzTouchableSprite* WzTouchableSprite::create() {
    return makeRef<WzTouchableSprite>();
}

WzTouchableSprite* WzTouchableSprite::create(const std::string& path) {
    auto* sprite = create();
    return sprite->initWithFile(path) ? sprite : nullptr;
}

WzTouchableSprite* WzTouchableSprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

WzTouchableSprite* WzTouchableSprite::createWithSpriteFrameName(const std::string& name) {
    // A name is only looked up in the shared cache, so its sheet must have been added before.
    return createWithSpriteFrame(SpriteFrameCache::get().getFrame(name));
}

}  // namespace namespaceWz
