/*
 * Drives the C++ side of the platform bridges against Java services running in a real machine, and
 * checks both directions: what a call makes Java record, and what Java's events do to the game's
 * callbacks. A test registers the services it needs, calls the bridge objects, then compares
 * takeCalls() and takeErrors() with the text it expects. Both hand over only what has come in
 * since they were last asked, so the order of the comparisons matters. An error line left untaken
 * fails the test in TearDown(), so a test that provokes a failure must also take its message.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Classes/AppDelegate.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "Classes/platform_bridges/Analytics.h"
#include "Classes/platform_bridges/MoreGames.h"
#include "Classes/platform_bridges/PlatformServices.h"
#include "Classes/platform_bridges/QuorInternalLibManager.h"
#include "Classes/platform_bridges/RuntimePermission.h"
#include "engine/core/Format.h"
#include "tests/jni/JvmTest.h"

using testing::ElementsAre;

namespace {

class JniBridges : public JvmTest {
protected:
    // Fetched while the fixture is constructed, which is before SetUp() starts the Java machine
    // for the first test, so getInstance() has to work without one.
    AdsManager* ads = AdsManager::getInstance();
    Analytics* analytics = Analytics::getInstance();
    QuorInternalLibManager* device = QuorInternalLibManager::getInstance();
};

TEST_F(JniBridges, TheStartHookCreatesOneApplication) {
    call(activity, "start");
    auto* application = engine::Application::getInstance();
    // The cast also gives null when there is no application at all, so this checks its existence
    // and its type together.
    EXPECT_NE(dynamic_cast<AppDelegate*>(application), nullptr);
    call(activity, "start");
    EXPECT_EQ(engine::Application::getInstance(), application);
}

TEST_F(JniBridges, AdvertisingCallsReachJavaOnceItHasRegistered) {
    // With nothing registered the answers come from the C++ side alone: true for a banner, false
    // for an interstitial, and Java records nothing.
    EXPECT_TRUE(ads->showAds(ADS_TYPE::BANNER));
    EXPECT_FALSE(ads->showAds(ADS_TYPE::INTERSTITIAL));
    EXPECT_EQ(takeCalls(), "");

    registerService("ads/jni/BannerAdsJni");
    registerService("ads/jni/InterstitialAdsJni");
    registerService("ads/jni/RewardedAdsJni");
    EXPECT_TRUE(ads->showAds(ADS_TYPE::BANNER));
    // The layout crosses as a plain number: BOTTOM arrives in Java as 1, so renumbering
    // LAYOUT_TYPE would change what Java is told.
    ads->setLayoutBanner(LAYOUT_TYPE::BOTTOM);
    ads->removeAds(ADS_TYPE::BANNER);
    EXPECT_TRUE(ads->showAds(ADS_TYPE::INTERSTITIAL));
    // False is Java's own answer here, not a sign of a missing service: "video show" in the record
    // proves that the call arrived.
    EXPECT_FALSE(ads->showAds(ADS_TYPE::REWARDED));
    EXPECT_EQ(takeCalls(),
              "banner show; banner layout 1; banner remove; interstitial show; video show");
    EXPECT_EQ(ads->getBannerWidth(), 320);
    EXPECT_EQ(ads->getBannerHeight(), 50);
}

TEST_F(JniBridges, AdvertisingEventsReachTheGamesCallbacks) {
    std::string heard;
    // Builds a callback that appends one entry to `heard`; type 0xAA0 with "loaded" gives "AA0
    // loaded, ". The event is captured by value because the callback outlives the argument, while
    // `heard` is shared by reference.
    const auto note = [&heard](const std::string& event) {
        return [&heard, event](ADS_TYPE type) {
            heard += engine::format("%X %s, ", static_cast<unsigned>(type), event.c_str());
        };
    };
    ads->loadedCallback = note("loaded");
    ads->clickedCallback = note("clicked");
    ads->expandedCallback = note("open");
    ads->collapsedCallback = note("closed");
    ads->failedCallback = [&](const std::string& why, ADS_TYPE type) {
        note("(" + why + ")")(type);
    };
    ads->rewardedCallback = [&](const std::string& name, int amount, bool flag) {
        heard += engine::format("%s %d %d, ", name.c_str(), amount, flag);
    };

    // Four services report, but the expected text has three groups, AA0, AA2 and AA4: the events
    // of NativeBanner must reach none of these callbacks. The text also fixes the order within a
    // group, with the reward between opening and closing.
    for (const char* kind : {"Banner", "Interstitial", "Rewarded", "NativeBanner"}) {
        call(registerService(engine::format("ads/jni/%sAdsJni", kind)), "reportEverything");
    }
    EXPECT_EQ(heard,
              "AA0 loaded, AA0 (no fill), AA0 clicked, AA0 open, AA0 closed, "
              "AA2 loaded, AA2 (), AA2 clicked, AA2 open, AA2 closed, "
              "AA4 loaded, AA4 (déjà vu), AA4 clicked, AA4 open, gems 5 1, AA4 closed, ");
}

TEST_F(JniBridges, AnalyticsPassTextsMapsAndWideNumbers) {
    // Sent before the service has registered, so it must vanish without a record and without an
    // error line, which TearDown() would otherwise report.
    analytics->sendScreenEvent("dropped");
    registerService("analyticscenter/AnalyticsCenterJni");
    // Five thousand million does not fit 32 bits; cut down to an int on the way it would arrive as
    // 705032704. The accented word checks the text conversion.
    analytics->sendEvent("level", "entry", "première", 5'000'000'000);
    analytics->sendEvent("level", "exit");
    analytics->sendEvent("bought", TextMap{{"item", "kiwi"}, {"price", "300"}});
    analytics->endSession();
    EXPECT_EQ(takeCalls(),
              "level entry première 5000000000; level exit; bought {item=kiwi, price=300}; "
              "analytics end");

    EXPECT_FALSE(analytics->getDebugMode());
    analytics->setDebugMode(true);
    EXPECT_TRUE(analytics->getDebugMode());
}

TEST_F(JniBridges, AThreadThatJavaDoesNotKnowIsAttachedAndLeaksNoReferences) {
    registerService("analyticscenter/AnalyticsCenterJni");
    registerService("system/SystemFunction$Complete");
    // The test's own thread started the machine and is therefore attached to it. A new std::thread
    // is not, so the bridge must attach it before the first Java call.
    std::thread([this] {
        analytics->sendScreenEvent("home");
        // Several times the machine's heap, if the strings were kept.
        const std::string folder(100'000, 'x');
        // A thousand strings of 100,000 characters need at least 100 MB, against a heap of 32 MB.
        // Local references made on an attached native thread last until they are deleted or the
        // thread detaches, as no Java frame returns to free them, so the bridge has to delete each
        // one itself.
        for (int i = 0; i < 1000; ++i) device->listAssetFiles(folder);
        // An attached thread must be detached before it ends.
        machine->DetachCurrentThread();
    }).join();
    // Asked only after the join, because takeCalls() uses the env of the test's thread, which no
    // other thread may use.
    EXPECT_EQ(takeCalls(), "home on NativeThread");
}

TEST_F(JniBridges, DeviceServicesWorkUntilJavaDestroysThem) {
    jobject system = registerService("system/SystemFunction$Complete");
    jobject news = registerService("newsblast/NewsBlast");
    device->doNewsBlast();
    device->popAlertDialog("a");
    device->makeToast("b");
    device->refreshDCIM("c");
    device->rateUs();
    device->sendEmail("d", "e");
    device->sendEmailAndFilePic("f", "g", "h");
    device->endSession();
    EXPECT_EQ(takeCalls(),
              "news; alert a; toast b; refresh c; rate; mail d e; mail f g h; system end");
    EXPECT_EQ(device->listAssetFiles("four"), 4);
    EXPECT_EQ(device->getSDCardPath(), "/sdcard");
    // Java says no here, while the bridge without a service says yes, as the check after
    // nativeDestroy shows. False therefore proves that Java was asked.
    EXPECT_FALSE(device->checkNetworkAvailable());
    EXPECT_TRUE(device->isTablet());
    EXPECT_EQ(device->densityScale(), 2.5f);
    EXPECT_TRUE(device->hasRated());

    // From here on the C++ side must have forgotten both objects: a call becomes an error line and
    // a default answer, and does not touch Java.
    call(system, "nativeDestroy");
    call(news, "nativeDestroy");
    device->doNewsBlast();
    EXPECT_TRUE(device->checkNetworkAvailable());
    EXPECT_THAT(takeErrors(),
                ElementsAre("from jni: NewBlastJNI::doNewsBlast() failed!",
                            "from jni: SystemFunctionJNI::checkNetworkAvailable() failed!"));

    // The same Java object may register again after it was destroyed, and calls reach it as
    // before.
    call(news, "nativeInit");
    device->doNewsBlast();
    EXPECT_EQ(takeCalls(), "news");
}

TEST_F(JniBridges, RegistrationStopsAtAMissingMethod) {
    registerService("system/SystemFunction$Complete");
    // This class replaces the complete one registered just before. Its methods are looked up in a
    // fixed order that ends at the first one missing, and nothing found for the earlier class may
    // survive behind that point.
    registerService("system/SystemFunction");
    EXPECT_THAT(takeErrors(), ElementsAre("from jni: get MethodRefreshDCIM id Failed!"));

    device->makeToast("before the gap");
    // The missing method itself is passed over quietly: no record in Java, and no error line among
    // those taken below.
    device->refreshDCIM("the gap");
    EXPECT_EQ(takeCalls(), "toast before the gap");
    EXPECT_TRUE(device->checkNetworkAvailable()) << "Java has it, but after the gap";
    EXPECT_THAT(takeErrors(),
                ElementsAre("from jni: SystemFunctionJNI::checkNetworkAvailable() failed!"));
}

TEST_F(JniBridges, AJavaExceptionCountsAsNothingShown) {
    registerService("ads/jni/InterstitialAdsJni$Throwing");
    // The bridge must also clear the exception: one still pending would be reported by
    // expectNoException() in TearDown().
    EXPECT_FALSE(ads->showAds(ADS_TYPE::INTERSTITIAL));
    EXPECT_THAT(takeErrors(), ElementsAre("from jni: a Java method threw an exception"));
}

TEST_F(JniBridges, MoreGames) {
    device->showMoreGames();
    EXPECT_THAT(takeErrors(), ElementsAre("from jni: MoreGamesJNI::show() failed!"));

    registerService("moregame/MoreGamesJni");
    auto& games = PlatformServices::get().moreGames;
    games->init();
    device->showMoreGames();
    EXPECT_EQ(takeCalls(), "games init; games 1 {}");
    EXPECT_THAT(games->getIconsPath(), ElementsAre("a.png", "b.png"));
    EXPECT_EQ(games->getButtonImagePath(), "button.png");
    EXPECT_EQ(games->getDefaultAppIconPath(), "default.png");
    EXPECT_EQ(games->getFirstAppIconPath(), "");
    EXPECT_EQ(games->getSmallButtonImagePath(), "small.png");

    int downloads = 0;
    // Java reports the download back while refreshIcons() is still running, so the count can be
    // checked straight after it.
    MoreGames::getInstance()->iconDownloaded = [&] { ++downloads; };
    games->refreshIcons();
    EXPECT_EQ(downloads, 1);
}

TEST_F(JniBridges, APermissionRequestIsAnswered) {
    registerService("permission/PermissionJNI");
    std::vector<std::pair<int, bool>> results;
    auto* permission = RuntimePermission::getInstance();
    permission->resultCallback = [&](int code, bool granted) {
        results.emplace_back(code, granted);
    };
    // Bit 40 lies beyond 32 bits; a permission mask narrowed to an int would arrive as 0. The two
    // requests get different answers, so a result attached to the wrong code would show.
    permission->requestRuntimePermissions(7, 1L << 40);
    permission->requestRuntimePermissions(8, 1);
    EXPECT_THAT(results, ElementsAre(std::pair(7, true), std::pair(8, false)));
}

}  // namespace
