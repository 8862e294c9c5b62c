/*
 * Asks the registered service for a full-screen advertisement and turns its later reports into
 * calls on the delegate.
 */
#include "Classes/platform_bridges/InterstitialAds.h"

#include "Classes/platform_bridges/PlatformServices.h"

InterstitialAds* InterstitialAds::getInstance() {
    static auto* instance = new InterstitialAds;
    return instance;
}

// False while no service is registered. A service may report `Expanded` before this returns, so
// the delegate has to be set first.
bool InterstitialAds::show() {
    return PlatformServices::get().interstitial->show();
}

void InterstitialAds::tellDelegate(AdEvent event, const std::string& reason) {
    if (!delegate) return;
    switch (event) {
        case AdEvent::Loaded: return delegate->onInterstitialLoaded();
        case AdEvent::Failed: return delegate->onInterstitialFailed(reason);
        case AdEvent::Clicked: return delegate->onInterstitialClicked();
        case AdEvent::Expanded: return delegate->onInterstitialExpanded();
        case AdEvent::Collapsed: return delegate->onInterstitialCollapsed();
    }
}
