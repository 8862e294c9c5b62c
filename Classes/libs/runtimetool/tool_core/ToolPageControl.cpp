/*
 * Builds a paged tray of tools from a table and decides for each touch whether it belongs to a
 * tool or to the pages. Rows become tools that are registered with ToolManager and then laid out
 * left to right on their page. A touch goes to the manager first; if a tool answers, the first ten
 * points of travel settle the gesture, which then either feeds the manager or swipes the pages.
 * `_toolPicked` and `_toolCommitted` carry that choice from touch-down to release.
 */
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"

#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/platform_bridges/QuorCSVParse.h"

namespace {

/// A swipe that began on a tool gives the pages up once the finger has risen this far.
constexpr float RISE_THAT_ENDS_SWIPE = 30;

/// One row of a tool table. A column that is missing reads as empty.
struct Row {
    const QuorCSVParse& table;
    unsigned index;

    std::string text(const char* column) const { return table.getDatas(index, column); }
    int number(const char* column) const { return Value(text(column)).asInt(); }
    Vec2 point(const char* column) const { return Vec2::parse(text(column)); }
};

ToolBean* readRecord(const Row& row) {
    ToolBean* bean = ToolBean::create();
    bean->shadowImg = row.text("shadowImg");
    bean->particle = row.text("particle");
    bean->boneName = row.text("boneName");
    bean->boneCount = row.number("boneCount");
    bean->targetPath = row.text("targetPath");
    bean->brushPath = row.text("brushPath");
    bean->soundClickEnd = row.text("soundClickEnd");
    bean->soundClick = row.text("soundClick");
    return bean;
}

WzTool* readTool(const Row& row) {
    WzTool* tool =
        WzTool::create(row.text("defaultImg"), row.text("selectImg"), row.text("useImg"));
    if (!tool) return nullptr;
    tool->setName(row.text("toolName"));
    tool->setAnchorPoint(row.point("anchorPoint"));
    tool->setDragPoint(row.point("dragPoint"));
    tool->setResponsePoint(row.point("responsePoint"));
    tool->setActionPoint(row.point("actionPoint"));

    ToolManager& manager = *ToolManager::getInstance();
    // Names are taken unchecked; one that the factory does not know shows only when the effect or
    // logic is asked for.
    tool->defaultEffectIndex = manager.addDefaultEffect(row.text("defaultEffect"));
    tool->beforeEffectIndex = manager.addBeforeEffect(row.text("beforeEffect"));
    tool->usingEffectIndex = manager.addUsingEffect(row.text("usingEffect"));
    tool->afterEffectIndex = manager.addAfterEffect(row.text("afterEffect"));
    tool->clickEffectIndex = manager.addClickEffect(row.text("clickEffect"));
    tool->logicIndex = manager.addLogic(row.text("logic"));
    tool->setLogicData(readRecord(row));
    return tool;
}

}  // namespace

ToolPageControl* ToolPageControl::create(const std::string& csv, float pageHeight, Vec2 start,
                                         float xSpan) {
    ToolPageControl* tray = create(pageHeight);
    // Start and span come before the table, as addToolToPage reads them while it places each tool.
    tray->setStartPostion(start);
    tray->setXSpan(xSpan);
    tray->loadTable(csv);
    return tray;
}

ToolPageControl* ToolPageControl::create(float pageHeight) {
    auto* tray = makeRef<ToolPageControl>();
    tray->initPages(pageHeight);
    tray->listenThrough(tray);
    return tray;
}

ToolPageControl::ToolPageControl()
    : PagedTray({.dragDegrees = 45, .turnFraction = 0.1f, .jumpsBackAtEnds = false}) {}

void ToolPageControl::loadTable(const std::string& csv) {
    const QuorCSVParse* table = QuorCSVParse::create(csv.c_str());
    if (!table) return;
    for (unsigned i = 1; i < table->getRows(); ++i) {
        const Row row{*table, i};
        WzTool* tool = readTool(row);
        if (!tool) continue;
        ToolManager::getInstance()->registerTool(tool);
        // Only the first tool made starts enabled. This must come before addTool, which fills
        // `_tools`.
        tool->setEnable(_tools.empty());
        // Table pages count from 1: page 3 has index 2, and 0 or less falls on index 0.
        addTool(tool, std::max(row.number("page"), 1) - 1);
        // The page's next tool lines them all up again, so only the last keeps its offset.
        tool->setPosition(tool->getPosition() + row.point("offset"));
    }
}

void ToolPageControl::addTool(WzTool* tool, int pageIndex) {
    addToolToPage(tool, findOrCreatePage(pageIndex));
}

void ToolPageControl::addToolToPage(WzTool* tool, Node* page) {
    page->addChild(tool, 0);
    _tools.emplace_back(tool);

    float left = _startPosition.x;
    for (Node* each : page->getChildren()) {
        const float width = each->getContentSize().width;
        // With start 10, span 20 and two tools 100 wide anchored at 0.5, the first stands at 60,
        // `left` becomes 130 and the second stands at 180.
        each->setPosition(left + width * each->getAnchorPoint().x, _startPosition.y);
        left += width + _xSpan;
    }
}

void ToolPageControl::maskTouchBegin(const Touch& touch) {
    _toolCommitted = false;
    _verticalDrag = 0;
    _movedDistance = 0;
    // Also true for a locked tool, so a swipe can still begin on one.
    _toolPicked = ToolManager::getInstance()->toolTouchBegin(touch);
}

void ToolPageControl::maskTouchMove(const Touch& touch) {
    if (!_toolPicked) handleMoveLogic(touch);
    else if (_movedDistance <= ToolManager::DRAG_DISTANCE) decideGesture(touch);
    else if (_toolCommitted) ToolManager::getInstance()->toolTouchMove(touch);
    else swipeFromTool(touch);
}

void ToolPageControl::decideGesture(const Touch& touch) {
    ToolManager& manager = *ToolManager::getInstance();
    _movedDistance += touch.delta().length();
    if (_movedDistance <= ToolManager::DRAG_DISTANCE) return manager.toolTouchMove(touch);

    // isUsingStarted is read before stopExecuteMoveEffect, which sets it. A hold has already made
    // the choice; otherwise canDragTool decides from this last step alone.
    _toolCommitted = manager.isUsingStarted() || canDragTool(touch.delta());
    if (_toolCommitted) manager.toolTouchMove(touch);
    else manager.toolExitUse();
    manager.stopExecuteMoveEffect();
}

void ToolPageControl::swipeFromTool(const Touch& touch) {
    handleMoveLogic(touch);
    _verticalDrag += touch.delta().y;
    // Falls count against rises: steps of 20, -5 and 15 reach 30 and end the swipe.
    // `_toolCommitted` then keeps maskTouchEnd from releasing the pages a second time.
    if (_verticalDrag < RISE_THAT_ENDS_SWIPE) return;
    _toolCommitted = true;
    ToolManager::getInstance()->toolEnterUse();
    handleReleaseLogic(false);
}

void ToolPageControl::maskTouchEnd(const Touch& touch) {
    if (std::exchange(_toolPicked, false)) ToolManager::getInstance()->toolTouchEnd(touch);
    // A tap on a tool comes here too, since nothing was committed. After a swipe the call above
    // finds no tool in hand, and only the pages hear the release.
    if (!_toolCommitted) handleReleaseLogic(true);
}
