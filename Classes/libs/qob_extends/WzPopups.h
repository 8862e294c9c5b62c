#pragma once

#include "Classes/libs/qob_extends/CoverLayer.h"

namespace namespaceWz {

/// A question or a message. Any of its buttons answers it and closes it.
class WzPopups : public CoverLayer {
public:
    /// Runs before the popup closes. A cover made in here is the newer one and keeps this popup
    /// open; the close callback is the place to open the next.
    using Callback = std::function<void(Widget* pressed)>;

    /// Null when the layout can't be loaded.
    static WzPopups* create(const std::string& path, Callback callback = {});

    using CoverLayer::init;
    virtual bool init(const std::string& path, Callback callback);
    void uiButtonCallback(Widget* sender, TouchEventType type) override;

private:
    Callback _callback;
};

}  // namespace namespaceWz
