/*
 * Starts a rewarded video through the registered service and brings back its events and, by a way
 * of its own, the reward.
 */
#include "Classes/platform_bridges/RewardedAds.h"

#include "Classes/platform_bridges/CallIfSet.h"
#include "Classes/platform_bridges/PlatformServices.h"

RewardedAds* RewardedAds::getInstance() {
    static auto* instance = new RewardedAds;
    return instance;
}

bool RewardedAds::show() {
    return PlatformServices::get().rewarded->show();
}

// A reward isn't an `AdEvent`, so it doesn't pass through `report`; whether it comes before or
// after `Collapsed` is up to the service.
void RewardedAds::reportReward(const std::string& name, int amount, bool flag) {
    callIfSet(reward, name, amount, flag);
    if (delegate) delegate->onRewarded(name, amount, flag);
}

void RewardedAds::tellDelegate(AdEvent event, const std::string& reason) {
    if (!delegate) return;
    switch (event) {
        case AdEvent::Loaded: return delegate->onRewardedLoaded();
        case AdEvent::Failed: return delegate->onRewardedFailed(reason);
        case AdEvent::Clicked: return delegate->onRewardedClicked();
        case AdEvent::Expanded: return delegate->onRewardedExpanded();
        case AdEvent::Collapsed: return delegate->onRewardedCollapsed();
    }
}
