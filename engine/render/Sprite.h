#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture. It is anchored at its centre and as large as the untrimmed picture.
class Sprite : public Node {
public:
    /// A sprite with no picture yet.
    static Sprite* create();
    /// These two give null and an error line for a missing picture.
    static Sprite* create(const std::string& path);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    /// These two give null for null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    Sprite();
    bool initWithFile(const std::string& path) { return setTexture(path); }
    bool initWithSpriteFrameName(const std::string& name) { return setSpriteFrame(name); }
    bool initWithSpriteFrame(SpriteFrame* frame) { return setSpriteFrame(frame); }
    bool initWithTexture(Texture* texture) { return setTexture(texture); }

    /// Each of these shows another picture and takes its size. When there is no such picture, it
    /// answers false and the sprite stays as it is.
    bool setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& name);
    bool setTexture(Texture* texture);
    bool setTexture(const std::string& path);
    /// Null for a sprite with no picture.
    SpriteFrame* getSpriteFrame() const { return _frame; }
    Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }

    /// Flips mirror the picture within the content size, and leave the children alone.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ptr<SpriteFrame> _frame;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace engine
