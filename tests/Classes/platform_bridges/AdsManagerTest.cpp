/*
 * Drives the advertising bridge through a scripted platform: a test picks what the interstitial or
 * video will do, asks for it through the manager, and lets game time pass. The platform's events
 * come back through the manager's callbacks, which append to one list, so that a single comparison
 * checks both what happened and in which order. Two tests put the desktop services in place of the
 * scripted platform and look at what the bridges do there.
 */
#include "Classes/platform_bridges/AdsManager.h"

#include <gmock/gmock.h>

#include "Classes/platform_bridges/Analytics.h"
#include "Classes/platform_bridges/QuorInternalLibManager.h"
#include "engine/scene/Application.h"
#include "host/services/DesktopServices.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using Script = ScriptedAds::Script;

namespace {

class Advertising : public GameTest {
protected:
    /// Notes the event, and whether a full-screen advertisement counts as showing meanwhile.
    std::function<void(ADS_TYPE)> note(const std::string& event) {
        // The event is copied because the callback runs long after the argument has gone. The
        // showing state is read when the callback runs, not when it is made.
        return [this, event](ADS_TYPE type) {
            // The type is printed in hexadecimal, so an interstitial reads AA2 and a rewarded
            // video AA4.
            heard.push_back(format("%X %s%s", static_cast<unsigned>(type), event.c_str(),
                                   ads.isFullScreenShowing() ? " while showing" : ""));
        };
    }

    AdsManager& ads = *AdsManager::getInstance();
    std::vector<std::string> heard;
};

TEST_F(Advertising, OnlyTheThreeKindsShowAndOnlyTheBannerIsRemoved) {
    EXPECT_FALSE(ads.showAds(ADS_TYPE{0x123}));
    EXPECT_FALSE(platform.bannerShown);
    EXPECT_TRUE(ads.showAds(ADS_TYPE::BANNER));
    ads.removeAds(ADS_TYPE::INTERSTITIAL);
    EXPECT_TRUE(platform.bannerShown);
    ads.removeAds(ADS_TYPE::BANNER);
    EXPECT_FALSE(platform.bannerShown);
    // Neither the unknown type, nor the banner, nor removing an interstitial may have asked for a
    // full-screen advertisement.
    EXPECT_EQ(platform.interstitial.requests + platform.video.requests, 0);
}

TEST_F(Advertising, CallbacksRunBeforeTheFullScreenStateChanges) {
    ads.loadedCallback = note("loaded");
    ads.expandedCallback = note("opened");
    ads.clickedCallback = note("clicked");
    ads.collapsedCallback = note("closed");
    // The reward has another signature, so it bypasses note() and its entry says nothing about the
    // showing state.
    ads.rewardedCallback = [this](const std::string&, int, bool) { heard.push_back("reward"); };

    platform.interstitial.script = Script::Opens;
    platform.interstitial.load();
    EXPECT_TRUE(ads.showAds(ADS_TYPE::INTERSTITIAL));
    wait(10);
    platform.interstitial.click();
    platform.interstitial.close();

    platform.video.script = Script::PlaysThrough;
    EXPECT_TRUE(ads.showAds(ADS_TYPE::REWARDED));
    // The scripted video ends by itself after its length, so nobody calls close() here as for the
    // interstitial.
    wait(ScriptedAds::LENGTH + 0.1);

    // "opened" comes without "while showing" and "closed" with it: the state turns after the
    // callback in both directions.
    EXPECT_THAT(heard, ElementsAre("AA2 loaded", "AA2 opened", "AA2 clicked while showing",
                                   "AA2 closed while showing", "AA4 opened", "reward",
                                   "AA4 closed while showing"));
    EXPECT_FALSE(ads.isFullScreenShowing());
}

TEST_F(Advertising, AStrayCloseDoesNotHideTheNextOneThatOpens) {
    AdsKind* const kinds[] = {InterstitialAds::getInstance(), RewardedAds::getInstance()};
    for (auto* kind : kinds) {
        // Four closings arrive with nothing open. A plain count would stand at -4 and reach only
        // -3 at the next opening, which would then not count as showing.
        kind->report(AdEvent::Collapsed);
        kind->report(AdEvent::Collapsed);
    }
    platform.interstitial.script = Script::Opens;
    EXPECT_TRUE(ads.showAds(ADS_TYPE::INTERSTITIAL));
    step();
    EXPECT_TRUE(ads.isFullScreenShowing());
    platform.interstitial.close();
    EXPECT_FALSE(ads.isFullScreenShowing());
}

TEST_F(Advertising, ACallbackMayClearItself) {
    // Forty characters are too long for the usual in-place string buffer, so the capture owns heap
    // memory. It is read after the callback has cleared itself, which works only if the manager
    // runs a copy of the function.
    const std::string captured(40, '!');
    ads.failedCallback = [this, captured](const std::string& reason, ADS_TYPE type) {
        ads.failedCallback = nullptr;
        note(reason + captured.front())(type);
    };
    platform.video.fail("VIDEO_PLAYBACK_ERROR");
    platform.video.fail("again");
    EXPECT_THAT(heard, ElementsAre("AA4 VIDEO_PLAYBACK_ERROR!"));
}

TEST_F(Advertising, TheDesktopIsOfflineFailsAtOnceAndOnlyLogsAnalytics) {
    // With the scripted platform online, the negative answer below can come only from the desktop
    // services.
    platform.online = true;
    const DesktopServices desktop;
    ads.failedCallback = [this](const std::string&, ADS_TYPE type) { note("failed")(type); };
    EXPECT_FALSE(ads.showAds(ADS_TYPE::INTERSTITIAL));
    EXPECT_FALSE(ads.showAds(ADS_TYPE::REWARDED));
    // No step lies between asking and this check, so the failures must be reported from within
    // showAds().
    EXPECT_THAT(heard, ElementsAre("AA2 failed", "AA4 failed"));
    EXPECT_FALSE(QuorInternalLibManager::getInstance()->checkNetworkAvailable());

    Analytics::getInstance()->sendScreenEvent("home");
    EXPECT_THAT(debugLines, testing::Contains("analytics: screen home"));
}

TEST_F(Advertising, MoreGamesOnTheDesktopOpensThePageForParents) {
    const DesktopServices desktop;
    std::string opened;
    Application::setPageOpener([&](const std::string& url) { return opened = url, true; });
    QuorInternalLibManager::getInstance()->showMoreGames();
    // The opener refers to a local string and has to be taken back before that string dies.
    Application::setPageOpener({});
    EXPECT_THAT(opened, testing::EndsWith("/Pages/parents.html"));
}

}  // namespace
