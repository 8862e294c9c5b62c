#pragma once

#include "Classes/libs/qob_extends/WzWidgetLayer.h"

namespace namespaceWz {

/// The base of the popups. It dims what lies below, takes every touch while it is visible, and may
/// show a layout. Of the open covers only the one made last can close.
class CoverLayer : public WzWidgetLayer {
public:
    using CloseCallback = std::function<void(CoverLayer*)>;
    static constexpr Color DEFAULT_COLOR{0, 0, 0, 204};

    static CoverLayer* create(Color color = DEFAULT_COLOR);
    /// Null when the layout can't be loaded.
    static CoverLayer* create(const std::string& path, Color color = DEFAULT_COLOR);

    bool init() override { return initWithColor(DEFAULT_COLOR); }
    bool initWithColor(Color color) { return initWithFC("", color); }
    /// An empty path gives a cover without a layout.
    bool initWithFC(const std::string& path, Color color = DEFAULT_COLOR);

    /// It runs when the cover has left the back stack but not yet its parent, so it may open the
    /// next popup.
    void setCloseCallback(CloseCallback callback) { _closeCallback = std::move(callback); }
    /// Does nothing while a newer cover is open.
    virtual void closeCoverLayer(Ref* sender = nullptr);

    void uiButtonCallback(Widget*, TouchEventType) override {}
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

protected:
    /// A touch that none of the cover's widgets took. True keeps it from everything below.
    virtual bool onTouchBegan(const Touch&) { return isVisible(); }

    CloseCallback _closeCallback;
};

}  // namespace namespaceWz
