/*
 * Hands the pressed button to one stored callback, then asks for the popup to be closed.
 */
#include "Classes/libs/qob_extends/WzPopups.h"

namespace namespaceWz {

WzPopups* WzPopups::create(const std::string& path, Callback callback) {
    return createRef<WzPopups>(path, std::move(callback));
}

bool WzPopups::init(const std::string& path, Callback callback) {
    _callback = std::move(callback);
    return initWithFC(path);
}

void WzPopups::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // Without a sender the callback is skipped, but the popup still closes.
    if (sender && _callback) _callback(sender);
    closeCoverLayer(this);
}

}  // namespace namespaceWz
