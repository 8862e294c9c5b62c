/*
 * Tests touches against a picture of the button that is drawn once, when it is set up. A touch
 * must first lie in the button's box and then hit a pixel that is solid enough, which is looked up
 * in that picture. An accepted press tints the button until it is lifted.
 */
#include "Classes/framework/ShapeButton.h"

#include <algorithm>

#include "Classes/platform_bridges/CallIfSet.h"
#include "engine/render/RenderTexture.h"

namespace {

// Out of 255, so a fifth: a pixel with alpha 50 lets the touch through, and one with 51 takes it.
constexpr int LEAST_SOLID_ALPHA = 51;
constexpr Color PRESSED_TINT{166, 166, 166};

// Keeps a point on the far edge inside the image: with a count of 100, 100.0 gives 99. A count of
// 0 gives 0.
int clampedIndex(float at, int count) {
    return std::max(0, std::min(static_cast<int>(at), count - 1));
}

}  // namespace

ShapeButton* ShapeButton::create(const std::string& path) {
    auto* button = makeRef<ShapeButton>();
    if (!button->initWithFile(path)) return nullptr;
    button->initButton();
    return button;
}

void ShapeButton::initButton() {
    const auto lift = [this](const Touch& touch) { onTouchEnded(touch); };
    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = lift,
                      .cancelled = lift});
    takeSnapshot();
}

void ShapeButton::takeSnapshot() {
    const Vec2 position = getPosition();
    RenderTexture canvas(getContentSize());
    // The canvas is only as large as the button, so the button is moved to its middle for the
    // drawing and put back afterwards.
    setPosition(getContentSize().center());
    canvas.draw(this);
    setPosition(position);
    _hitImage = canvas.readImage().value_or(Image());
}

Color ShapeButton::getPixelAt(Vec2 worldPoint) const {
    const Vec2 within = convertToNodeSpace(worldPoint);
    return _hitImage.getPixel(
        clampedIndex(within.x, _hitImage.getWidth()),
        clampedIndex(getContentSize().height - within.y, _hitImage.getHeight()));
}

bool ShapeButton::onTouchBegan(const Touch& touch) {
    // This has to precede the pixel test, which clamps and would read an edge pixel for a touch
    // outside.
    if (!getWorldBox().contains(touch.location)) return false;
    if (getPixelAt(touch.location).a < LEAST_SOLID_ALPHA) return false;
    setColor(PRESSED_TINT);
    return true;
}

void ShapeButton::onTouchEnded(const Touch& touch) {
    if (getWorldBox().contains(touch.location)) callIfSet(clickCallback, this);
    setColor(Color::WHITE);
}
