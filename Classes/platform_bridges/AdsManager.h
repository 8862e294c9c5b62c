#pragma once

#include "Classes/platform_bridges/AdsType.h"
#include "Classes/platform_bridges/BannerAds.h"
#include "Classes/platform_bridges/InterstitialAds.h"
#include "Classes/platform_bridges/RewardedAds.h"

/// The game's way to advertising.
class AdsManager final : public BannerAdsDelegate,
                         public InterstitialAdsDelegate,
                         public RewardedAdsDelegate {
public:
    static AdsManager* getInstance();

    /// Whether one is being shown; always true for the banner. A callback may run before this
    /// returns.
    bool showAds(ADS_TYPE type);
    /// Only the banner can be removed.
    void removeAds(ADS_TYPE type);
    /// This changes after `expandedCallback` and `collapsedCallback` have run.
    bool isFullScreenShowing() const { return _fullScreenCount > 0; }

    void setLayoutBanner(LAYOUT_TYPE layout);
    float getBannerWidth();
    float getBannerHeight();

    void onInterstitialExpanded() override { ++_fullScreenCount; }
    void onInterstitialCollapsed() override { closeFullScreen(); }
    void onRewardedExpanded() override { ++_fullScreenCount; }
    void onRewardedCollapsed() override { closeFullScreen(); }

    // One slot an event for the whole game: the last writer hears it. They outlive every scene, so
    // a callback reaches its node through a `Weak`. It may replace or clear itself.
    std::function<void(ADS_TYPE)> loadedCallback;
    std::function<void(const std::string& reason, ADS_TYPE)> failedCallback;
    std::function<void(ADS_TYPE)> clickedCallback;
    std::function<void(ADS_TYPE)> expandedCallback;
    std::function<void(ADS_TYPE)> collapsedCallback;
    std::function<void(const std::string& name, int amount, bool flag)> rewardedCallback;

private:
    AdsManager();
    void initBannerAdsDelegate();
    void initInterstitialAdsDelegate();
    void initRewardedAdsDelegate();
    /// The game shows no native advertisements.
    void initNativeAdsDelegate() {}
    void forwardEvents(AdsKind& ads, ADS_TYPE type);
    /// A close without an open is dropped, so that it can't hide the next one that opens.
    void closeFullScreen() {
        if (_fullScreenCount > 0) --_fullScreenCount;
    }

    int _fullScreenCount = 0;
};
