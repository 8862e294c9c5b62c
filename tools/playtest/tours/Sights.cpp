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
/// Any ink that shows at all, a shadow's too.
constexpr int FAINT = 8;

/// The picture as it is drawn, whether or not its frame was trimmed when it was packed.
Image drawn(SpriteFrame& frame) {
    const Ptr<Sprite> sprite = Sprite::createWithSpriteFrame(&frame);
    sprite->setPosition(frame.getSize().center());
    RenderTexture canvas(frame.getSize());
    canvas.draw(sprite.get());
    return canvas.readImage().value_or(Image());
}

/// The bounds of the pixels that are at least that opaque, in pixels from the top left corner;
/// empty when there are none.
Rect boundsOf(const Image& image, int opacity) {
    int left = image.getWidth(), right = -1, top = image.getHeight(), bottom = -1;
    for (int row = 0; row < image.getHeight(); ++row) {
        for (int column = 0; column < image.getWidth(); ++column) {
            if (image.getPixel(column, row).a < opacity) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < left) return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

/// The solid pixels of the picture, scaled so that the longer side of their bounds fills the grid,
/// and centred in it.
std::vector<bool> solidShape(SpriteFrame& frame) {
    const Image image = drawn(frame);
    const auto isSolid = [&](int column, int row) {
        return image.getPixel(column, row).a >= SOLID;
    };
    const Rect bounds = boundsOf(image, SOLID);
    const float left = bounds.minX(), top = bounds.minY();
    const float width = bounds.size.width, height = bounds.size.height;
    std::vector<bool> shape(GRID * GRID);
    if (width == 0) return shape;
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
    SpriteFrame* frame = sprite.getSpriteFrame();
    const Size size = sprite.getContentSize();
    Rect ink({}, size);
    if (frame) {
        // A picture file is as large as its canvas, so its ink is measured where it is drawn.
        const Image image = drawn(*frame);
        const Rect pixels = boundsOf(image, FAINT);
        const float points = size.width / static_cast<float>(std::max(image.getWidth(), 1));
        ink = Rect(pixels.minX() * points, (image.getHeight() - pixels.maxY()) * points,
                   pixels.size.width * points, pixels.size.height * points);
    }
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
