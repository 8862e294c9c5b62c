/*
 * Turns a frame's rect in the texture, counted from the top, and its place in the untrimmed
 * picture, counted from the bottom, into quads for the renderer.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    const Size size = texture->getSize();
    return makeRef<SpriteFrame>(texture->getName(), texture, Rect({}, size), size);
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& path) {
    return createWithTexture(TextureCache::get().addImage(path));
}

// The ink's y is turned over: with a height of 100, an offset of 10 and a rect 60 high, it starts
// at 100 - 10 - 60 = 30.
SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect rect, Size size, Vec2 offset)
    : _name(std::move(name)),
      _texture(texture),
      _rect(rect),
      _size(size),
      _ink({offset.x, size.height - offset.y - rect.size.height}, rect.size) {}

void SpriteFrame::draw(Renderer& renderer, const DrawState& state, Blend blend) const {
    renderer.drawQuad(*_texture, _rect, _ink, state, blend);
}

void SpriteFrame::drawPart(Renderer& renderer, const DrawState& state, const Rect& part,
                           const Rect& target) const {
    const Rect inked = part.intersection(_ink);
    if (inked.isEmpty()) return;

    // Counted down from the top of the ink: if that ends at 90 and the cut at 80, the source
    // starts 10 lower.
    const Vec2 sourceOffset{inked.minX() - _ink.minX(), _ink.maxY() - inked.maxY()};
    const float stretchX = target.size.width / part.size.width;
    const float stretchY = target.size.height / part.size.height;
    // Trimmed border within the part keeps its share of the target, undrawn.
    const Rect stretched(target.minX() + (inked.minX() - part.minX()) * stretchX,
                         target.minY() + (inked.minY() - part.minY()) * stretchY,
                         inked.size.width * stretchX, inked.size.height * stretchY);
    renderer.drawQuad(*_texture, {_rect.origin + sourceOffset, inked.size}, stretched, state);
}

}  // namespace engine
