/*
 * Sets labels and cells on a paper node in the running scene and captures the result. A pen marks
 * the next free corner: advance() moves it right, endRow() moves it down by the tallest thing in
 * the row. Only capture() knows the final size, so it makes the window fit and lifts the paper
 * into it.
 */
#include "tools/contact/Page.h"

#include <algorithm>

#include "engine/render/LayerColor.h"
#include "engine/render/OffscreenView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/TrueTypeLabel.h"

namespace contact {

using namespace engine;

namespace {

constexpr float GAP = 10;
constexpr float HEADING_SIZE = 20, CAPTION_SIZE = 13;
constexpr Color INK{67, 40, 58};

/// Without the typeface, which the engine reports, there is an empty node in its place.
Node* makeLabel(const std::string& text, float fontSize) {
    Node* label =
        TrueTypeLabel::create(text, {.fontSize = fontSize, .color = INK}, TextAlign::Left);
    if (!label) label = Node::create();
    label->setAnchorPoint(anchor::TOP_LEFT);
    return label;
}

}  // namespace

// Keeps a reference to `options`, which must outlive the page.
Page::Page(const Options& options) : _options(options), _paper(Node::create()), _pen(GAP, -GAP) {
    useWindow(View::DEFAULT_SIZE);
    auto* scene = Scene::create();
    scene->addChild(_paper);
    Director::get().runScene(scene);
    Director::get().step();
}

void Page::useWindow(Size size) const {
    auto view = std::make_unique<OffscreenView>("contact", size * _options.zoom);
    view->setDesignResolution(size);
    Director::get().setView(std::move(view));
}

void Page::addHeading(const std::string& text) {
    endRow();
    Node* label = makeLabel(text, HEADING_SIZE);
    label->setPosition(_pen);
    _paper->addChild(label);
    advance(label->getContentSize());
    endRow();
}

void Page::addCell(Cell* cell, float scale) {
    Node* caption = makeLabel(cell->caption(), CAPTION_SIZE);
    const Size picture = cell->area().size * scale;
    const Size room(std::max(picture.width, caption->getContentSize().width),
                    picture.height + caption->getContentSize().height);
    // A cell wider than the page still gets placed, in a row where it comes first.
    if (_pen.x + room.width > WIDTH) endRow();

    cell->setBackdrop(_options.backdrop);
    cell->setScale(scale);
    // Puts the top left of the area, not the cell's origin, at the pen. With that corner at (-50,
    // 80), scale 0.5 and the pen at (10, -10), the cell goes to (35, -50).
    const Vec2 place = _pen - cell->area().at(anchor::TOP_LEFT) * scale;
    cell->setPosition(std::round(place.x), std::round(place.y));
    caption->setPosition(_pen.x, _pen.y - picture.height);
    _paper->addChild(cell);
    _paper->addChild(caption);
    advance(room);
}

float Page::scaleToFit(const Rect& area, int count) {
    // For four cells: 2040 / 4 - 10 - 1 = 499 points each. An area without width divides to
    // infinity and gets scale 1. A caption wider than its picture can still break the row earlier.
    const float room = std::floor((WIDTH - GAP) / static_cast<float>(count) - GAP) - 1;
    return std::min(1.f, room / area.size.width);
}

std::optional<Image> Page::capture() {
    endRow();
    const Size size(_right, -_pen.y);
    useWindow(size);
    // The page grew down from y = 0, so raising it by its height brings it all into the window.
    _paper->setPositionY(size.height);
    _paper->getParent()->addChild(LayerColor::create(Color::WHITE), -1);
    return static_cast<OffscreenView*>(Director::get().getView())->capture();
}

void Page::advance(Size size) {
    _pen.x += std::ceil(size.width) + GAP;
    _right = std::max(_right, _pen.x);
    _rowHeight = std::max(_rowHeight, std::ceil(size.height) + GAP);
}

void Page::endRow() {
    // Doing this twice in a row changes nothing, as the row height is then 0.
    _pen = {GAP, _pen.y - _rowHeight};
    _rowHeight = 0;
}

}  // namespace contact
