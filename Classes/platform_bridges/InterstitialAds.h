/*
 * The interstitial's singleton and its listener, whose empty hooks let a delegate override just
 * the events it needs.
 */
#pragma once

#include "Classes/platform_bridges/AdsKind.h"

class InterstitialAdsDelegate {
public:
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(const std::string& /*reason*/) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}

protected:
    ~InterstitialAdsDelegate() = default;
};

class InterstitialAds final : public AdsKind {
public:
    static InterstitialAds* getInstance();

    /// Whether one is being shown.
    bool show();

    // One listener, not owned; `AdsManager` puts itself here when it is created.
    InterstitialAdsDelegate* delegate = nullptr;

private:
    void tellDelegate(AdEvent event, const std::string& reason) override;
};
