/*
 * Puts itself and its two scripted ad services behind the bridges, and takes them out again on
 * destruction.
 */
#include "tools/playtest/scripted/ScriptedPlatform.h"

#include "Classes/platform_bridges/AdsManager.h"

ScriptedPlatform::ScriptedPlatform() {
    // The manager hears no report until it exists.
    AdsManager::getInstance();

    auto& services = PlatformServices::get();
    services.banner = this;
    services.interstitial = &interstitial;
    services.rewarded = &video;
    services.analytics = this;
    services.news = this;
    services.system = this;
    services.moreGames = this;
}

ScriptedPlatform::~ScriptedPlatform() {
    PlatformServices::get() = PlatformServices();

    // `interstitial` and `video` are destroyed after this body, and one that is still open then
    // reports its collapse. Clearing the callbacks here keeps that report from the game's
    // handlers.
    auto* ads = AdsManager::getInstance();
    ads->loadedCallback = ads->clickedCallback = nullptr;
    ads->expandedCallback = ads->collapsedCallback = nullptr;
    ads->failedCallback = nullptr;
    ads->rewardedCallback = nullptr;
}

void ScriptedPlatform::sendEvent(const std::string& category, const std::string& action,
                                 const std::string& label, long value) {
    events.push_back(category + "/" + action + "/" + label + "/" + std::to_string(value));
}
