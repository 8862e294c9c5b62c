#pragma once

#include <string>

#include "Classes/libs/qob_extends/CoverLayer.h"

class CustomLevelLayer;

/// What the reward and achievement popups share: a row for each of a scene's tools with a mark on
/// those that are done, and an entrance during which the buttons do not react.
class ToolListPopup : public namespaceWz::CoverLayer {
public:
    static constexpr int ROW_COUNT = 6;

    void onEnter() override;
    void uiButtonCallback(Widget* sender, TouchEventType type) override;

protected:
    /// `pictureStem` and a row's number, from 1, name the row's picture in the layout.
    bool initRows(const std::string& layout, const std::string& pictureStem,
                  const CustomLevelLayer& level);
    /// Null unless that row's tool is done.
    Widget* getDoneMark(int row) const;
    int getShownRowCount() const { return _shownRowCount; }

    /// Runs once, however often the popup enters. It ends by enabling the UI root.
    virtual void playEnterAnim() = 0;
    virtual void onButtonReleased(const std::string& name) = 0;

private:
    int _shownRowCount = 0;
    bool _enterAnimPlayed = false;
};
