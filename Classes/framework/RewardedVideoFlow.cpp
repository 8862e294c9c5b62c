/*
 * Runs one advertisement at a time behind a cover that stays up until the outcome is known. A
 * start asks the manager for the advertisement, then puts up the cover, registers the callbacks
 * and sets a time-out. The callbacks lead to endSoon, which takes everything down through end and
 * then runs the follow-up, such as the unlocking. The cover doubles as the record that a flow is
 * running, so both start and end test it first.
 */
#include "Classes/framework/RewardedVideoFlow.h"

#include "Classes/AppScenes.h"
#include "Classes/VisibleRect.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/libs/qob_extends/WzTouchableSprite.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "Classes/platform_bridges/QuorInternalLibManager.h"
#include "engine/core/Notifications.h"

using namespaceWz::WzTouchableSprite;

namespace {

constexpr char FAILURE_MESSAGE[] =
    "sorry!\n\n There is internet connect problem. Please try it later!";
constexpr char TIME_OUT_TIMER[] = "SplashScreen::timeOut";
constexpr float TIME_OUT_SECONDS = 5;
/// Lets the advertisement get out of the way.
constexpr float ENDING_SECONDS = 0.2f;

bool showInterstitial() {
    return AdsManager::getInstance()->showAds(ADS_TYPE::INTERSTITIAL);
}

// With no network the manager isn't asked at all. A refused REWARDED request is tried again as an
// interstitial, while a refused interstitial is final.
bool showAdvertisement(ADS_TYPE type) {
    if (!QuorInternalLibManager::getInstance()->checkNetworkAvailable()) return false;
    return AdsManager::getInstance()->showAds(type) ||
           (type == ADS_TYPE::REWARDED && showInterstitial());
}

/// A callback for the manager, which outlives the flow.
template <class... Parameters>
auto whileAlive(Weak<RewardedVideoFlow> flow, void (RewardedVideoFlow::*handler)(Parameters...)) {
    return [flow, handler](Parameters... arguments) {
        if (flow) (flow.get()->*handler)(arguments...);
    };
}

}  // namespace

void RewardedVideoFlow::start(ADS_TYPE type, int itemId) {
    if (isCovering()) return;
    // Nothing has been covered or scheduled yet, so a refusal needs only the message.
    if (!showAdvertisement(type)) return _tell(FAILURE_MESSAGE);
    _itemId = itemId;
    _waiting = true;
    cover();
    listen();
    scheduleOnce(TIME_OUT_TIMER, TIME_OUT_SECONDS, [this](float) { onTimeOut(); });
}

void RewardedVideoFlow::cover() {
    auto* picture = WzTouchableSprite::create(appScenes::LOADING_PICTURE);
    // A missing picture must not leave the cover null, because isCovering would then deny that the
    // flow is running and end would return without cleaning up.
    if (!picture) picture = WzTouchableSprite::create();
    picture->setPosition(VisibleRect::center());
    picture->setTouchEnable([](const Touch&) { return true; });
    addChild(picture);
    _cover = picture;
}

void RewardedVideoFlow::listen() {
    auto* ads = AdsManager::getInstance();
    ads->loadedCallback = nullptr;
    ads->failedCallback = whileAlive(this, &RewardedVideoFlow::onFailed);
    ads->expandedCallback = whileAlive(this, &RewardedVideoFlow::onExpanded);
    ads->collapsedCallback = whileAlive(this, &RewardedVideoFlow::onCollapsed);
    ads->rewardedCallback = whileAlive(this, &RewardedVideoFlow::onRewarded);
}

void RewardedVideoFlow::end() {
    if (!isCovering()) return;
    // The exchange clears the member before the node is removed, so a second call to end returns
    // at the test above.
    std::exchange(_cover, nullptr)->removeFromParent();
    _waiting = false;
    unschedule(TIME_OUT_TIMER);

    auto* ads = AdsManager::getInstance();
    ads->failedCallback = nullptr;
    ads->expandedCallback = nullptr;
    ads->collapsedCallback = nullptr;
    ads->rewardedCallback = nullptr;
}

void RewardedVideoFlow::onFailed(const std::string& reason, ADS_TYPE type) {
    // Other failures change nothing here. If no sign of the advertisement follows, onTimeOut takes
    // the cover away.
    if (type != ADS_TYPE::REWARDED || reason != "VIDEO_PLAYBACK_ERROR") return;
    logDebug("Rewardflow-->video show with error,try to show interstitial to unlock!");
    // The cover and the callbacks stay for the interstitial, whose closing unlocks the item in
    // onCollapsed.
    if (showInterstitial()) return;
    endSoon([this] {
        logDebug("Rewardflow-->interstitial show with error,try to show an alert");
        _tell(FAILURE_MESSAGE);
    });
}

void RewardedVideoFlow::onExpanded(ADS_TYPE type) {
    if (type == ADS_TYPE::REWARDED) _waiting = false;
}

void RewardedVideoFlow::onCollapsed(ADS_TYPE type) {
    if (type == ADS_TYPE::INTERSTITIAL) {
        logDebug("Rewardflow-->interstitial closed, to unlock UI");
        endSoon([this] { unlockItem(); });
    } else if (type == ADS_TYPE::REWARDED) {
        logDebug("Rewardflow-->Video closed,maybe video was skipped,end the ads flow");
        endSoon();
    }
}

// A withheld reward ends the flow in the same way but unlocks nothing.
void RewardedVideoFlow::onRewarded(const std::string&, int, bool withheld) {
    _waiting = false;
    endSoon([this, withheld] {
        logDebug("Rewardflow-->On Reward success , to unlock UI");
        if (!withheld) unlockItem();
    });
}

// Both onExpanded and onRewarded clear the flag, so a video that runs longer than the 5 seconds
// isn't cut short.
void RewardedVideoFlow::onTimeOut() {
    if (!_waiting) return;
    logDebug("!!!! There is no any ad callback!");
    end();
}

// The callbacks stay registered during the delay, so a reward reported just after the video closes
// still counts. When two endings overlap, the second finds nothing to take down, but its follow-up
// runs all the same.
void RewardedVideoFlow::endSoon(std::function<void()> then) {
    runAfter(ENDING_SECONDS, [this, then] {
        end();
        if (then) then();
    });
}

void RewardedVideoFlow::unlockItem() const {
    Notifications::post(CustomLevelLayer::UNLOCK_TOOL, _itemId);
}
