#pragma once

#include "Classes/libs/qob_extends/Touchable.h"
#include "engine/render/Sprite.h"

namespace namespaceWz {

/// A sprite that can take touches.
class WzTouchableSprite : public Touchable<Sprite> {
public:
    static WzTouchableSprite* create();
    /// These three answer null for a missing picture.
    static WzTouchableSprite* create(const std::string& path);
    static WzTouchableSprite* createWithSpriteFrame(SpriteFrame* frame);
    static WzTouchableSprite* createWithSpriteFrameName(const std::string& name);

    /// Undoes the last `setTouchEnable`.
    void setTouchDisable() { removeNewestTouchListener(); }
};

}  // namespace namespaceWz
