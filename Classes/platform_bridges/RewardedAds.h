/*
 * The rewarded video's singleton and its listener. Beyond the events shared through `AdsKind`
 * there is a reward, which goes to the function and then to the delegate.
 */
#pragma once

#include "Classes/platform_bridges/AdsKind.h"

class RewardedAdsDelegate {
public:
    virtual void onRewardedLoaded() {}
    virtual void onRewardedFailed(const std::string& /*reason*/) {}
    virtual void onRewardedClicked() {}
    virtual void onRewardedExpanded() {}
    virtual void onRewarded(const std::string& /*name*/, int /*amount*/, bool /*flag*/) {}
    virtual void onRewardedCollapsed() {}

protected:
    ~RewardedAdsDelegate() = default;
};

class RewardedAds final : public AdsKind {
public:
    static RewardedAds* getInstance();

    /// Whether a video is being shown.
    bool show();
    /// For the platform's service, like `report`.
    void reportReward(const std::string& name, int amount, bool flag);

    RewardedAdsDelegate* delegate = nullptr;
    // `AdsManager` fills this to reach its own `rewardedCallback`; writing another function here
    // cuts that link.
    std::function<void(const std::string& name, int amount, bool flag)> reward;

private:
    void tellDelegate(AdEvent event, const std::string& reason) override;
};
