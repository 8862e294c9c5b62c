#pragma once

#include "Classes/framework/UnlockPopup.h"

class WzTool;

/// Sells a tray tool, or a design of an item box.
class UnlockItemLayerWz : public UnlockPopup {
public:
    /// Both answer null when the layout can't be loaded.
    static UnlockItemLayerWz* create(CustomLevelLayer* level, WzTool* tool, bool switchToTool);
    /// `picture` is a sprite frame. A purchase calls the level's `unlockTool(nullptr, false)`.
    static UnlockItemLayerWz* create(CustomLevelLayer* level, const std::string& picture,
                                     int itemId);

    using UnlockPopup::init;
    virtual bool initWithTool(CustomLevelLayer* level, WzTool* tool, bool switchToTool);
    virtual bool init(CustomLevelLayer* level, const std::string& picture, int itemId);

    void unlockTool();
    void unlockLevel6();
    /// Buys the item, and announces it by its number instead.
    void unlockPopTool();

private:
    void buy() override { _tool ? unlockTool() : unlockLevel6(); }

    int _itemId = 0;
};
