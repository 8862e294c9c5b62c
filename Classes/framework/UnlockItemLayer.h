#pragma once

#include "Classes/framework/UnlockPopup.h"

class SpaTool;

/// Sells a self-contained tool.
class UnlockItemLayer : public UnlockPopup {
public:
    /// Both answer null when the layout can't be loaded.
    static UnlockItemLayer* create(CustomLevelLayer* level, SpaTool* tool, bool switchToTool);
    /// Shows an item with its price, but gives it away.
    static UnlockItemLayer* create(CustomLevelLayer* level, const std::string& picture);

    using UnlockPopup::init;
    virtual bool initWithSpaTool(CustomLevelLayer* level, SpaTool* tool, bool switchToTool);
    virtual bool init(CustomLevelLayer* level, const std::string& picture);

    void unlockSpaTool();
    void unlockLevel6();

private:
    void buy() override { _tool ? unlockSpaTool() : unlockLevel6(); }
};
