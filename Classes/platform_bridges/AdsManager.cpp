/*
 * Joins the three kinds of advertisement to one set of callbacks for the game. The constructor
 * hooks this object into each kind, both as the source of its event functions and as its delegate.
 * Requests go down through the kind to the platform's service; events come back through
 * `AdsKind::report`, reaching the game's callback first and the full-screen count after it.
 */
#include "Classes/platform_bridges/AdsManager.h"

#include "Classes/platform_bridges/CallIfSet.h"

// The first call does the wiring; an event reported before it finds no function and no delegate
// and is dropped. The object is never deleted, which lets the lambdas below hold `this`.
AdsManager* AdsManager::getInstance() {
    static auto* instance = new AdsManager;
    return instance;
}

AdsManager::AdsManager() {
    initBannerAdsDelegate();
    initInterstitialAdsDelegate();
    initRewardedAdsDelegate();
    initNativeAdsDelegate();
}

void AdsManager::initBannerAdsDelegate() {
    forwardEvents(*BannerAds::getInstance(), ADS_TYPE::BANNER);
    BannerAds::getInstance()->delegate = this;
}

void AdsManager::initInterstitialAdsDelegate() {
    forwardEvents(*InterstitialAds::getInstance(), ADS_TYPE::INTERSTITIAL);
    InterstitialAds::getInstance()->delegate = this;
}

void AdsManager::initRewardedAdsDelegate() {
    auto* videos = RewardedAds::getInstance();
    forwardEvents(*videos, ADS_TYPE::REWARDED);
    videos->reward = [this](const std::string& name, int amount, bool flag) {
        callIfSet(rewardedCallback, name, amount, flag);
    };
    videos->delegate = this;
}

// The game's callbacks are looked up when an event comes, so they may be set or changed long after
// this wiring.
void AdsManager::forwardEvents(AdsKind& ads, ADS_TYPE type) {
    ads.loaded = [this, type] { callIfSet(loadedCallback, type); };
    ads.failed = [this, type](const std::string& why) { callIfSet(failedCallback, why, type); };
    ads.clicked = [this, type] { callIfSet(clickedCallback, type); };
    ads.expanded = [this, type] { callIfSet(expandedCallback, type); };
    ads.collapsed = [this, type] { callIfSet(collapsedCallback, type); };
}

bool AdsManager::showAds(ADS_TYPE type) {
    switch (type) {
        case ADS_TYPE::BANNER: BannerAds::getInstance()->show(); return true;
        case ADS_TYPE::INTERSTITIAL: return InterstitialAds::getInstance()->show();
        case ADS_TYPE::REWARDED: return RewardedAds::getInstance()->show();
    }
    return false;
}

void AdsManager::removeAds(ADS_TYPE type) {
    if (type == ADS_TYPE::BANNER) BannerAds::getInstance()->remove();
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout) {
    BannerAds::getInstance()->setLayout(layout);
}

float AdsManager::getBannerWidth() {
    return BannerAds::getInstance()->getBannerWidth();
}

float AdsManager::getBannerHeight() {
    return BannerAds::getInstance()->getBannerHeight();
}
