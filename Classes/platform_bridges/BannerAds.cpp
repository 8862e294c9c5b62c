/*
 * Carries requests for the banner to the registered service and hands the service's reports to the
 * delegate. The service answers through `report`, inherited from `AdsKind`, which calls
 * `tellDelegate` after the event's own function.
 */
#include "Classes/platform_bridges/BannerAds.h"

#include "Classes/platform_bridges/PlatformServices.h"

BannerAds* BannerAds::getInstance() {
    static auto* instance = new BannerAds;
    return instance;
}

void BannerAds::show() {
    PlatformServices::get().banner->show();
}

void BannerAds::remove() {
    PlatformServices::get().banner->remove();
}

void BannerAds::setLayout(LAYOUT_TYPE layout) {
    PlatformServices::get().banner->setLayout(layout);
}

// 0 while no service is registered, as is the height.
float BannerAds::getBannerWidth() {
    return PlatformServices::get().banner->getBannerWidth();
}

float BannerAds::getBannerHeight() {
    return PlatformServices::get().banner->getBannerHeight();
}

// A missing delegate is no error: the event's function has already run by then.
void BannerAds::tellDelegate(AdEvent event, const std::string& reason) {
    if (!delegate) return;
    switch (event) {
        case AdEvent::Loaded: return delegate->onBannerLoaded();
        case AdEvent::Failed: return delegate->onBannerLoadFailed(reason);
        case AdEvent::Clicked: return delegate->onBannerClicked();
        case AdEvent::Expanded: return delegate->onBannerExpanded();
        case AdEvent::Collapsed: return delegate->onBannerCollapsed();
    }
}
