/*
 * Fills a paged tray with tools from a property list and shares each touch between them and the
 * pages. A mask above the pages takes the touch. Its first move either picks a tool, which then
 * gets the rest of the touch, or lets the pages follow the finger. _pickPending and _draggedTool
 * hold that decision until the touch ends.
 */
#include "Classes/libs/runtimetool/tool_core/SpaPageControl.h"

#include "engine/storage/PropertyList.h"

namespace {

constexpr int MASK_Z = 10;

SpaTool* readTool(const Value& entry) {
    SpaTool* tool = SpaTool::create(entry["defaultImg"].asString(), entry["selectImg"].asString(),
                                    entry["useImg"].asString());
    if (!tool) return nullptr;
    tool->setBoneName(entry["name"].asString());
    tool->setType(entry["type"].asString());
    tool->setDragPoint(Vec2::parse(entry["dragPoint"].asString()));
    tool->setResponsePoint(Vec2::parse(entry["responsePoint"].asString()));
    tool->setData(entry["data"].asString());
    return tool;
}

}  // namespace

SpaPageControl* SpaPageControl::create(float pageHeight) {
    auto* tray = makeRef<SpaPageControl>();
    tray->initPages(pageHeight);

    // It lies above the pages, so that the tray hears of a touch before the tools do.
    Layer* mask = Layer::create();
    mask->setContentSize(tray->getContentSize());
    tray->addChild(mask, MASK_Z);
    tray->listenThrough(mask);
    return tray;
}

SpaPageControl::SpaPageControl()
    : PagedTray({.dragDegrees = 30, .turnFraction = 0.5f, .jumpsBackAtEnds = true}) {}

void SpaPageControl::loadToolConfig(const std::string& file, Tools& loaded) {
    loaded.clear();
    const Value pages = readPropertyList(file);
    // Counting starts at page 0 even when the tray has pages, so new tools then join the old ones
    // there.
    int pageIndex = 0;
    for (const Value& page : pages.asVector()) {
        for (const Value& entry : page.asVector()) {
            SpaTool* tool = readTool(entry);
            if (!tool) continue;
            addTool(tool, pageIndex);
            loaded.emplace_back(tool);
        }
        if (pageIndex < getPageCount()) ++pageIndex;  // An empty array makes no page.
    }
}

void SpaPageControl::addTool(SpaTool* tool, int pageIndex) {
    Layer* page = findOrCreatePage(pageIndex);
    page->addChild(tool);
    _tools.emplace_back(tool);

    const Size size = page->getContentSize();
    // Each new tool shifts the others: on a page 400 wide, one tool stands at 200, and three at
    // 100, 200 and 300.
    const float gap = size.width / static_cast<float>(page->getChildCount() + 1);
    float x = 0;
    for (Node* each : page->getChildren()) each->setPosition(x += gap, size.height / 2);
}

void SpaPageControl::maskTouchBegin(const Touch&) {
    // Nothing is picked yet, because the choice needs the direction of the first move.
    _pickPending = true;
    _draggedTool = nullptr;
}

void SpaPageControl::maskTouchMove(const Touch& touch) {
    // The exchange clears the flag whatever the answer, so a swipe can't turn into a drag midway.
    // If no tool takes a steep move, the pages get it.
    if (std::exchange(_pickPending, false) && canDragTool(touch.delta())) {
        _draggedTool = pickTool(touch);
    }
    if (!_draggedTool) handleMoveLogic(touch);
    else if (_draggedTool->isRunning()) _draggedTool->toolTouchMove(touch);
}

SpaTool* SpaPageControl::pickTool(const Touch& touch) const {
    for (SpaTool* tool : Tools(_tools)) {  // A copy: a tool's callback may add tools.
        if (tool->isRunning() && tool->toolTouchBegin(touch)) return tool;
    }
    return nullptr;
}

void SpaPageControl::maskTouchEnd(const Touch& touch) {
    // The member is cleared before the tool's callbacks run, and the local reference keeps the
    // tool alive until they return.
    const Ptr<SpaTool> tool = std::exchange(_draggedTool, nullptr);
    if (!tool) handleReleaseLogic(true);
    else if (tool->isRunning()) tool->toolTouchEnd(touch);
}
