#pragma once

#include <functional>
#include <string>

#include "Classes/libs/qob_extends/WzWidgetLayer.h"

class CustomLevelLayer;
class TreatmentTool;

/// What the two unlock popups share: each offers a tool for gems or an item for coins, and closes
/// at any button. Add it to its level at `POPUP_Z`.
class UnlockPopup : public namespaceWz::WzWidgetLayer {
public:
    using CloseCallback = std::function<void(UnlockPopup*)>;
    static constexpr int ITEM_PRICE = 300;

    void setCloseCallback(CloseCallback callback) { _closeCallback = std::move(callback); }
    void closeCoverLayer();
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

protected:
    bool offerTool(CustomLevelLayer* level, TreatmentTool* tool, bool switchToTool);
    /// `picture` is a sprite frame.
    bool offerItem(CustomLevelLayer* level, const std::string& picture);
    /// The buy button.
    virtual void buy() = 0;

    /// Takes the gems and remembers the tool as bought. With too few it offers the mini-games
    /// instead, and answers false.
    bool payForTool();
    /// False, with nothing taken, when there are too few coins.
    bool payForItem() const;
    void offerMiniGames() const;

    Weak<CustomLevelLayer> _level;
    Weak<TreatmentTool> _tool;  ///< Null when an item is offered.
    bool _switchToTool = false;

private:
    bool show(const std::string& layout, const std::string& picture);

    int _price = 0;
    CloseCallback _closeCallback;
};
