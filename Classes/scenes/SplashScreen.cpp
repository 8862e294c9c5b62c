/*
 * Covers a scene until its loads have finished and, if it shows an advertisement, until that has
 * collapsed, failed or timed out. Loads raise a counter and their callbacks lower it, while the
 * advertisement's callbacks set a flag or shorten the closing delay. update watches both, and when
 * they allow it, a delayed closeCoverLayer runs the owner's callback and removes the cover.
 */
#include "Classes/scenes/SplashScreen.h"

#include "Classes/AppScenes.h"
#include "Classes/VisibleRect.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureStore.h"

namespace {

constexpr float AD_REQUEST_DELAY = 1.0f;
constexpr float AD_TIME_OUT = 5.0f;
/// A player who has sat through an advertisement has waited long enough.
constexpr float CLOSE_DELAY_AFTER_AD = 0.01f;

}  // namespace

SplashScreen* SplashScreen::create() {
    return createRef<SplashScreen>();
}

SplashScreen* SplashScreen::create(ADS_TYPE type) {
    return createRef<SplashScreen>(type);
}

SplashScreen::~SplashScreen() {
    // Gone before it closed, it would keep the foreground from ever getting a cover.
    if (s_newestAdCover == this) {
        s_newestAdCover = nullptr;
        s_splashScreenExist = false;
    }
    auto* ads = AdsManager::getInstance();
    ads->failedCallback = {};
    ads->collapsedCallback = {};
    ads->loadedCallback = {};
    ads->expandedCallback = {};
}

bool SplashScreen::init() {
    if (!WzWidgetLayer::init()) return false;
    auto* picture = Sprite::create(appScenes::LOADING_PICTURE);
    if (!picture) return false;
    picture->setPosition(VisibleRect::center());
    addChild(picture, 0);
    setName(appScenes::COVER_NAME);
    addTouchListener({.began = [](const Touch&) { return true; }});
    return true;
}

bool SplashScreen::init(ADS_TYPE type) {
    if (!init()) return false;
    // The flag starts out true, so a cover made without an advertisement waits for its loads
    // alone.
    _isAdFlowEnd = false;
    s_splashScreenExist = true;
    s_newestAdCover = this;
    runAfter(AD_REQUEST_DELAY, [type] { AdsManager::getInstance()->showAds(type); });
    listenToAds();
    // Ends the wait if no callback does. It counts from init, so an advertisement requested after
    // 1 second has about 4 seconds left to answer.
    scheduleOnce("SplashScreen::timeOut", AD_TIME_OUT, [this](float) {
        logDebug("!!!! There is no any ad callback!");
        _isAdFlowEnd = true;
    });
    return true;
}

void SplashScreen::listenToAds() {
    // These may hold `this`, because the destructor empties the slots.
    const auto endFlow = [this](ADS_TYPE type) {
        // Other kinds are passed over: a banner that fails or loads meanwhile neither ends the
        // wait nor shortens the delay.
        if (type == ADS_TYPE::INTERSTITIAL) _isAdFlowEnd = true;
    };
    const auto hurry = [this](ADS_TYPE type) {
        if (type == ADS_TYPE::INTERSTITIAL) _closeDelay = CLOSE_DELAY_AFTER_AD;
    };
    auto* ads = AdsManager::getInstance();
    ads->failedCallback = [endFlow](const std::string&, ADS_TYPE type) { endFlow(type); };
    ads->collapsedCallback = endFlow;
    ads->loadedCallback = hurry;
    ads->expandedCallback = hurry;
}

void SplashScreen::startLoad() {
    ++_totalLoadNumber;
    if (_isLoadStart) return;
    _isLoadStart = true;
    scheduleUpdate();
}

void SplashScreen::loadImageAsync(const std::string& image, const std::string& plist,
                                  TextureResType type) {
    if (image.empty()) return;
    // Counted before the request, so that a callback that comes at once still finds its own load
    // in the counter.
    startLoad();
    if (type == TextureResType::PLIST) SpriteSheet::readListAhead(plist);
    TextureCache::get().addImageAsync(image, this, [this, plist, type](Texture* texture) {
        if (texture && type == TextureResType::PLIST) SpriteFrameCache::get().addSheet(plist);
        --_totalLoadNumber;
    });
}

void SplashScreen::loadArmatureFileAsync(const std::string& path) {
    if (path.empty()) return;
    startLoad();
    ArmatureStore::addAsync(path, this, [this](bool) { onLoadArmatureFile(); });
}

// Resets the counter, so it must not follow a started load, whose callback would then take it
// below zero.
void SplashScreen::loadAdOnly() {
    _totalLoadNumber = 0;
    _isLoadStart = true;
    scheduleUpdate();
}

void SplashScreen::update(float) {
    logDebug("----->_isLoadStart=%d,_totalLoadNumber=%d,_isAdFlowEnd=%d,isScheduleDone=%d",
             _isLoadStart, _totalLoadNumber, _isAdFlowEnd, isScheduleDone);
    // With two loads and an advertisement, the counter must fall from 2 to 0 and the flag turn
    // true, in whichever order. Closing follows 1 second later, or 0.01 if an interstitial has
    // loaded or expanded.
    if (!_isLoadStart || _totalLoadNumber > 0 || !_isAdFlowEnd || isScheduleDone) return;
    _isLoadStart = false;
    unscheduleUpdate();
    isScheduleDone = true;
    logDebug("updateDone");
    runAfter(_closeDelay, [this] { closeCoverLayer(); });
}

void SplashScreen::closeCoverLayer() {
    logDebug("closeCoverLayer");
    if (_closeCallback) _closeCallback();
    s_splashScreenExist = false;
    logDebug("removeFromParent 1");
    // This may destroy the cover, so nothing after it touches a member.
    removeFromParent();
    logDebug("removeFromParent 2");
}
