/*
 * Makes the view and works out which part of the design resolution the frame shows. The factory
 * and the context attributes are shared by the whole program, so a factory must be set before
 * `create` to have an effect. The scale and the visible rectangle are computed afresh from the two
 * sizes at each call.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {
namespace {

View::Factory viewFactory;
ContextAttributes contextAttributes;

}  // namespace

std::unique_ptr<View> View::create(const std::string& name) {
    return viewFactory ? viewFactory(name) : std::make_unique<View>(name, DEFAULT_SIZE);
}

void View::setFactory(Factory factory) {
    viewFactory = std::move(factory);
}

void View::setContextAttributes(const ContextAttributes& attributes) {
    contextAttributes = attributes;
}

const ContextAttributes& View::getContextAttributes() {
    return contextAttributes;
}

View::View(std::string name, Size frameSize)
    : _name(std::move(name)), _frameSize(frameSize), _designSize(frameSize) {}

float View::getPixelsPerPoint() const {
    // The larger ratio covers the frame: 1080×1920 pixels over 640×960 points give 1.6875 and 2,
    // hence 2, and the visible width is 540 points, with 50 cut off on either side.
    return std::max(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
}

Rect View::getVisibleRect() const {
    // A size with the frame's own shape is visible whole, and not whole less a rounding error.
    const auto visible = [this](float pixels, float designed) {
        const float points = pixels / getPixelsPerPoint();
        return designed - points < 0.01f ? designed : points;
    };
    return Rect::around(_designSize.center(), {visible(_frameSize.width, _designSize.width),
                                               visible(_frameSize.height, _designSize.height)});
}

}  // namespace engine
