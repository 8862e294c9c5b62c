/*
 * The banner's end of the bridge: the game calls the methods, and the platform's events return
 * through `AdsKind` to a delegate.
 */
#pragma once

#include "Classes/platform_bridges/AdsKind.h"
#include "Classes/platform_bridges/AdsType.h"

class BannerAdsDelegate {
public:
    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(const std::string& /*reason*/) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}

protected:
    /* Not public, so a listener can't be deleted through this interface. */
    ~BannerAdsDelegate() = default;
};

class BannerAds final : public AdsKind {
public:
    static BannerAds* getInstance();

    void show();
    void remove();
    void setLayout(LAYOUT_TYPE layout);
    float getBannerWidth();
    float getBannerHeight();

    /* Not owned: it must stay alive while it is set here. */
    BannerAdsDelegate* delegate = nullptr;

private:
    void tellDelegate(AdEvent event, const std::string& reason) override;
};
