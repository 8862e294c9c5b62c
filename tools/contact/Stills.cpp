/*
 * Shows assets that do not move: a picture, the frames of a sheet, the letters of a font, or a
 * layout in several windows. All but layouts go through addStill(), which captions a node with its
 * size, shrinks it to the page if need be and reports a null node as failure. A layout is loaded
 * anew for each window, because its size may depend on it.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/View.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/Layout.h"
#include "tools/contact/Subjects.h"

namespace contact {

using namespace engine;

namespace {

std::string sizeText(Size size) {
    return format("%.0f×%.0f", size.width, size.height);
}

/// False for null, which is what a failed load gives.
bool addStill(Page& page, const std::string& name, Node* node) {
    if (!node) return false;
    // Comes before the cell is made, which takes its area from the node's bounding box at that
    // time.
    node->setAnchorPoint(anchor::BOTTOM_LEFT);
    auto* cell = makeRef<Cell>(name + '\n' + sizeText(node->getContentSize()), node);
    page.addCell(cell, Page::scaleToFit(cell->area(), 1));
    return true;
}

/// As the game does: the design area is as large as the window allows.
Size inPoints(Size window) {
    const Size design = View::DEFAULT_SIZE;
    // The larger ratio keeps both sides from falling below the design, and one side equals it.
    // With a design of 600×900, a window of 1200×1200 gives max(0.5, 0.75), so 900×900.
    return window * std::max(design.width / window.width, design.height / window.height);
}

void markWidgets(Cell& cell, const Node& parent, const Options& options) {
    for (Node* child : parent.getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        if (options.all) widget->setVisible(true);
        // A hidden widget hides what is in it, so its children are passed over too, unless `all`
        // has just shown it.
        if (!widget->isVisible()) continue;
        if (options.boxes)
            cell.outline(*widget, widget->isTouchEnabled() ? Cell::SPECIAL : Cell::ORDINARY,
                         widget->getName());
        markWidgets(cell, *widget, options);
    }
}

}  // namespace

bool showPicture(Page& page, const Options& options) {
    return addStill(page, "", Sprite::create(options.asset));
}

bool showSheet(Page& page, const Options& options) {
    const SpriteSheet* sheet = SpriteSheet::load(options.asset);
    if (!sheet) return false;
    std::vector<SpriteFrame*> frames;
    for (const auto& [name, frame] : sheet->getFrames()) frames.push_back(frame);
    // Tallest first, so that frames in a row are of like height and little room is lost.
    std::ranges::stable_sort(frames, std::greater(), [](auto* f) { return f->getSize().height; });
    for (SpriteFrame* frame : frames)
        addStill(page, frame->getName(), Sprite::createWithSpriteFrame(frame));
    return true;
}

bool showFont(Page& page, const Options& options) {
    std::string letters;
    for (char letter = '!'; letter <= '~'; ++letter) {
        // Breaks the printable ASCII characters into three lines, which start at '!', 'A' and 'a'.
        if (letter == 'A' || letter == 'a') letters += '\n';
        letters += letter;
    }
    return addStill(page, "", BitmapLabel::create(options.asset, letters));
}

bool showLayout(Page& page, const Options& options) {
    const std::vector<Size> usual = {View::DEFAULT_SIZE, {720, 960}, {640, 1422}};
    for (const Size window : options.windows.empty() ? usual : options.windows) {
        const Size points = inPoints(window);
        // Must come before loading, so that the layout meets the window it is to fill.
        page.useWindow(points);
        Widget* root = loadLayout(options.asset);
        if (!root) return false;

        auto* cell = makeRef<Cell>(sizeText(root->getContentSize()), root);
        markWidgets(*cell, *root, options);
        page.addCell(cell);
        // Checked after the cell is added, so a layout of fixed size is shown once.
        if (root->getContentSize() != points) break;  // It has its own size in every window.
    }
    return true;
}

}  // namespace contact
