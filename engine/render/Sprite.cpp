/*
 * Shows one frame as a node. A picture given by path, name or texture is first turned into a
 * frame, and both creating with a picture and changing it end in the setter that takes a frame, so
 * the null check and the content size are dealt with there. Drawing hands the frame the node's
 * state, mirrored if need be.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() {
    return makeRef<Sprite>();
}

Sprite* Sprite::create(const std::string& path) {
    return createWithSpriteFrame(SpriteFrame::createWithFile(path));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::get().getFrame(name));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(anchor::CENTER);
}

bool Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (_frame && _frame != frame) _frame->keepUntilStepEnds();  // The caller may put it back.
    _frame = frame;
    setContentSize(frame->getSize());
    return true;
}

bool Sprite::setSpriteFrame(const std::string& name) {
    return setSpriteFrame(SpriteFrameCache::get().getFrame(name));
}

bool Sprite::setTexture(Texture* texture) {
    return setSpriteFrame(SpriteFrame::createWithTexture(texture));
}

bool Sprite::setTexture(const std::string& path) {
    return setSpriteFrame(SpriteFrame::createWithFile(path));
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame) return;
    if (!_flippedX && !_flippedY) return _frame->draw(renderer, state);

    const Size size = _frame->getSize();
    // Mirroring alone would throw the picture to the other side of the origin, so it is moved back
    // by its size: in a frame 100 wide, flipped in x, a point at 30 goes to -30 + 100 = 70.
    const Affine mirror{.a = _flippedX ? -1.0f : 1.0f,
                        .d = _flippedY ? -1.0f : 1.0f,
                        .tx = _flippedX ? size.width : 0,
                        .ty = _flippedY ? size.height : 0};
    _frame->draw(renderer, {state.toWorld * mirror, state.color});
}

}  // namespace engine
