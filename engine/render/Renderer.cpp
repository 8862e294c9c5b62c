/*
 * Turns drawing calls into world-space quads, sorted out into batches, and hands them to the
 * pipeline on submit. begin must come first: it sets the view and empties the batches and the clip
 * stack. The top of that stack applies to each quad added, and scissors and masks push changed
 * copies of it. Masks go in the order beginMask, shapes, applyMask, content, popMask, and each
 * nesting level has a stencil bit of its own.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Pipeline.h"

namespace engine {
namespace {

constexpr int STENCIL_BITS = 8;

/// With premultiplied colours, one that hides nothing of what lies beneath simply adds to it. So
/// additive quads need no blending mode, and no batch, of their own.
Color vertexColor(Color color, Blend blend) {
    if (color.a != 255) color = color * Color{color.a, color.a, color.a, 255};
    // Blending keeps 1 - alpha of what lies beneath, so alpha 0 keeps all of it and adds the
    // colour.
    if (blend == Blend::Additive) color.a = 0;
    return color;
}

bool covers(const Rect& box, const Rect& view) {
    constexpr float ROUNDING = 0.01f;
    return box.minX() <= view.minX() + ROUNDING && box.maxX() >= view.maxX() - ROUNDING &&
           box.minY() <= view.minY() + ROUNDING && box.maxY() >= view.maxY() - ROUNDING;
}

bool isUpright(const Affine& transform) {
    return transform.b == 0 && transform.c == 0;
}

}  // namespace

void Renderer::begin(const Rect& view, float pixelsPerPoint) {
    _view = view;
    _pixelsPerPoint = pixelsPerPoint;
    // This first, open clip is never popped, so there is a top to read at any time.
    _clips.assign(1, Clip{});
    _maskDepth = 0;
    _batches.clear();
}

void Renderer::submit(const Viewport& viewport, Color background) {
    // Arranging comes before the batches are read for the frame.
    const std::span<const Vertex> vertices = _batches.arrange();
    Pipeline::get().draw({_view, viewport, background, vertices, _batches.getBatches()});
    _batches.releaseTextures();
}

void Renderer::drawQuad(Texture& texture, const Rect& source, const Rect& target,
                        const DrawState& state, Blend blend) {
    const float across = 1 / texture.getSize().width, down = 1 / texture.getSize().height;
    const Rect texCoords(source.origin.x * across, source.origin.y * down,
                         source.size.width * across, source.size.height * down);
    addQuad(&texture, texCoords, target, state, blend);
}

void Renderer::fillRect(const Rect& target, const DrawState& state) {
    addQuad(nullptr, {}, target, state, Blend::Normal);
}

void Renderer::addQuad(Texture* texture, const Rect& texCoords, const Rect& target,
                       const DrawState& state, Blend blend) {
    if (state.color.a == 0 || target.isEmpty()) return;

    const Affine& toWorld = state.toWorld;
    const Vec2 corner = toWorld.apply(target.origin);
    const Vec2 across = Vec2(toWorld.a, toWorld.b) * target.size.width;
    const Vec2 up = Vec2(toWorld.c, toWorld.d) * target.size.height;
    // The upright box around the possibly turned quad: its sides add up the extents of both edges.
    // A quad of 40 by 20 after a quarter turn has the edges (0, 40) and (-20, 0), so its box is 20
    // by 40.
    const Rect box =
        Rect::around(corner + (across + up) / 2,
                     {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
    if (box.isEmpty() || !box.intersects(getCullRect())) return;

    const Color color = vertexColor(state.color, blend);
    const bool opaque = color.a == 255 && (!texture || texture->isOpaque());
    // An opaque quad over the whole view hides what was recorded before, so that is dropped. It
    // must be upright, because a turned quad does not fill its box. Additive quads never get here,
    // as their alpha is now 0.
    if (opaque && _clips.back().isOpen() && isUpright(toWorld) && covers(box, _view)) {
        _batches.clear();
    }

    // Picture rows run downwards and the world upwards, so the lower corners take the larger
    // texture coordinate. The order of the corners has to match the pipeline's indices.
    const BatchList::Corners corners{{
        {corner, {texCoords.minX(), texCoords.maxY()}, color},
        {corner + across, {texCoords.maxX(), texCoords.maxY()}, color},
        {corner + up, {texCoords.minX(), texCoords.minY()}, color},
        {corner + across + up, {texCoords.maxX(), texCoords.minY()}, color},
    }};
    _batches.addQuad(texture, _clips.back(), !opaque, corners, box);
}

DrawState Renderer::snappedToPixels(DrawState state) const {
    Affine& toWorld = state.toWorld;
    // Snapping is for plain shifts: a scaled or turned quad would not line up with the pixels
    // anyway.
    if (!isUpright(toWorld) || toWorld.a != 1 || toWorld.d != 1) return state;
    const auto snap = [this](float value, float origin) {
        // At 2 pixels to a point and origin 0, 10.3 becomes 20.6 pixels, rounds to 21 and comes
        // back as 10.5.
        return origin + std::round((value - origin) * _pixelsPerPoint) / _pixelsPerPoint;
    };
    toWorld.tx = snap(toWorld.tx, _view.minX());
    toWorld.ty = snap(toWorld.ty, _view.minY());
    return state;
}

void Renderer::pushScissor(const Rect& worldRect) {
    Clip clip = _clips.back();
    const Rect cut = worldRect.intersection(getCullRect());
    // An empty cut is kept as a scissor without area, which hides everything; having no scissor
    // would cut nothing.
    clip.scissor = cut.isEmpty() ? Rect(_view.origin, {}) : cut;
    _clips.push_back(clip);
}

void Renderer::popClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

void Renderer::beginMask(float alphaThreshold, bool inverted) {
    Clip clip = _clips.back();
    if (_maskDepth < STENCIL_BITS) {
        // The outermost mask writes bit 1, the next 2, then 4, up to 128.
        clip.writtenBit = 1 << _maskDepth;
        clip.clearsBit = inverted;
        clip.alphaThreshold = alphaThreshold;
        _batches.addMaskReset(clip);
    } else {
        logError("Masks are nested more than %d deep", STENCIL_BITS);
        clip.scissor = Rect(_view.origin, {});  // The stencil is left out, and cuts nothing.
    }
    // Counted even when the mask is too deep, so that popMask stays in balance.
    ++_maskDepth;
    _clips.push_back(clip);
}

void Renderer::applyMask() {
    // A mask that was too deep wrote no bit of its own, and what its clip holds may be an
    // enclosing mask's, so 0 is used and the content goes uncut.
    const uint8_t bit = _maskDepth <= STENCIL_BITS ? _clips.back().writtenBit : 0;
    // The clip for the shapes makes way for one that requires their bit, so the stack keeps its
    // height and popMask has one clip to remove.
    popClip();
    Clip clip = _clips.back();
    clip.requiredBits |= bit;
    _clips.push_back(clip);
}

void Renderer::popMask() {
    popClip();
    // Frees the bit for the next mask at this depth, whose beginMask resets it first.
    --_maskDepth;
}

}  // namespace engine
