#pragma once

#include <string>
#include <vector>

#include "Classes/libs/runtimetool/tool_core/PagedTray.h"
#include "Classes/libs/runtimetool/tool_core/SpaTool.h"

/// A tray of self-contained tools, spread evenly over its pages. The first move of a touch decides
/// between a tool and a swipe.
class SpaPageControl : public PagedTray {
public:
    using Tools = std::vector<Ptr<SpaTool>>;

    static SpaPageControl* create(float pageHeight);
    SpaPageControl();

    /// Adds the tools of a property list, an array of pages that are arrays of dictionaries, and
    /// leaves just those in `loaded`.
    void loadToolConfig(const std::string& file, Tools& loaded);
    /// An index beyond the last page adds one page.
    void addTool(SpaTool* tool, int pageIndex);

private:
    void maskTouchBegin(const Touch& touch) override;
    void maskTouchMove(const Touch& touch) override;
    void maskTouchEnd(const Touch& touch) override;
    SpaTool* pickTool(const Touch& touch) const;

    Tools _tools;
    Ptr<SpaTool> _draggedTool;
    bool _pickPending = false;
};
