#pragma once

#include <string>
#include <vector>

#include "Classes/libs/runtimetool/tool_core/PagedTray.h"
#include "Classes/libs/runtimetool/tool_core/SpaTool.h"

/// A tray of self-contained tools, spread evenly over its pages. The first move of a touch decides
/// between a tool and a swipe.
class SpaPageControl : public PagedTray {
public:
    using Tools = std::vector<engine::Ptr<SpaTool>>;

    static SpaPageControl* create(float pageHeight);
    SpaPageControl();

    /// Adds the tools of a property list, an array of pages that are arrays of dictionaries, and
    /// leaves just those in `loaded`.
    void loadToolConfig(const std::string& file, Tools& loaded);
    /// An index beyond the last page adds one page.
    void addTool(SpaTool* tool, int pageIndex);

private:
    void maskTouchBegin(const engine::Touch& touch) override;
    void maskTouchMove(const engine::Touch& touch) override;
    void maskTouchEnd(const engine::Touch& touch) override;
    SpaTool* pickTool(const engine::Touch& touch) const;

    Tools _tools;
    engine::Ptr<SpaTool> _draggedTool;
    bool _pickPending = false;
};
