#include "tools/playtest/tours/Sights.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tools/playtest/core/Eyes.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int GRID = 48;
/// Half covered or more.
constexpr int SOLID = 128;

/// The solid pixels of the picture, scaled so that the longer side of their bounds fills the grid,
/// and centred in it.
std::vector<bool> solidShape(SpriteFrame& frame) {
    const Ptr<Sprite> sprite = Sprite::createWithSpriteFrame(&frame);
    sprite->setPosition(frame.getSize().center());
    RenderTexture canvas(frame.getSize());
    canvas.draw(sprite.get());
    const Image image = canvas.readImage().value_or(Image());
    const auto isSolid = [&](int column, int row) {
        return image.getPixel(column, row).a >= SOLID;
    };

    int left = image.getWidth(), right = -1, top = image.getHeight(), bottom = -1;
    for (int row = 0; row < image.getHeight(); ++row) {
        for (int column = 0; column < image.getWidth(); ++column) {
            if (!isSolid(column, row)) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    std::vector<bool> shape(GRID * GRID);
    if (right < left) return shape;
    const float width = static_cast<float>(right - left + 1);
    const float height = static_cast<float>(bottom - top + 1);
    const float pixelsACell = std::max(width, height) / GRID;
    const Vec2 corner{left - (GRID * pixelsACell - width) / 2,
                      top - (GRID * pixelsACell - height) / 2};
    for (int row = 0; row < GRID; ++row) {
        for (int column = 0; column < GRID; ++column) {
            const Vec2 at = corner + Vec2(column + 0.5f, row + 0.5f) * pixelsACell;
            shape[row * GRID + column] = isSolid(static_cast<int>(at.x), static_cast<int>(at.y));
        }
    }
    return shape;
}

}  // namespace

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

float shapeLikeness(SpriteFrame& first, SpriteFrame& second) {
    const std::vector<bool> one = solidShape(first);
    const std::vector<bool> other = solidShape(second);
    int both = 0, either = 0;
    for (size_t cell = 0; cell < one.size(); ++cell) {
        both += one[cell] && other[cell];
        either += one[cell] || other[cell];
    }
    return either ? static_cast<float>(both) / static_cast<float>(either) : 0;
}

}  // namespace playtest
