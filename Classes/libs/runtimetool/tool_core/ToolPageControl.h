#pragma once

#include <string>
#include <vector>

#include "Classes/libs/runtimetool/tool_core/PagedTray.h"
#include "Classes/libs/runtimetool/tool_core/WzTool.h"

/// The tray of a treatment scene, made from a tool table (docs/tool-tables.md). It hands the
/// touches in its band to `ToolManager`, unless they turn out to be swipes.
class ToolPageControl : public PagedTray {
public:
    /// The tool manager must be registered by now. Each page's tools stand in a row that begins at
    /// `start`, `xSpan` apart; only the table's first is enabled. A table that can't be read gives
    /// an empty tray.
    static ToolPageControl* create(const std::string& csv, float pageHeight, Vec2 start,
                                   float xSpan);
    static ToolPageControl* create(float pageHeight);
    ToolPageControl();

    /// In the table's order.
    const std::vector<Ptr<WzTool>>& getTools() const { return _tools; }
    /// An index beyond the last page adds one page.
    void addTool(WzTool* tool, int pageIndex);
    /// On a page of its own.
    void addTool(WzTool* tool) { addTool(tool, getPageCount()); }

    void setStartPostion(Vec2 start) { _startPosition = start; }
    Vec2 getStartPostion() const { return _startPosition; }
    void setXSpan(float xSpan) { _xSpan = xSpan; }
    float getXSpan() const { return _xSpan; }

private:
    void loadTable(const std::string& csv);
    void addToolToPage(WzTool* tool, Node* page);
    void maskTouchBegin(const Touch& touch) override;
    void maskTouchMove(const Touch& touch) override;
    void maskTouchEnd(const Touch& touch) override;
    void decideGesture(const Touch& touch);
    void swipeFromTool(const Touch& touch);

    std::vector<Ptr<WzTool>> _tools;
    Vec2 _startPosition;
    float _xSpan = 0;
    float _movedDistance = 0;
    float _verticalDrag = 0;
    bool _toolPicked = false;     ///< The touch began on a tool.
    bool _toolCommitted = false;  ///< It drags that tool, and not the pages.
};
