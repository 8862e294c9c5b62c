/*
 * Follows the loading cover from its creation to its closing. It may wait for an interstitial, for
 * files queued on it, or for neither, and the tests measure in game seconds how long it stays.
 * They also check the existence flag shared by all covers, that the owner's callback runs once
 * before the cover goes, and that a cover removed early leaves nothing behind that later events
 * could trip over.
 */
#include "Classes/scenes/SplashScreen.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/ArmatureStore.h"
#include "tests/support/GameTest.h"

namespace {

using Script = ScriptedAds::Script;

class LoadingCover : public GameTest {
protected:
    /// Gives up after ten seconds.
    static double secondsUntilClosed() {
        // A result near ten therefore means that the cover never closed by itself.
        const double start = Clock::seconds();
        while (find<SplashScreen>() && Clock::seconds() < start + 10) step();
        return Clock::seconds() - start;
    }

    static void addAdvertisingCover() {
        add(SplashScreen::create(ADS_TYPE::INTERSTITIAL))->loadAdOnly();
    }
};

TEST_F(LoadingCover, WaitsForTheInterstitialButNeverForGood) {
    // The expected time is the cover's whole life: 2 seconds when the advertisement fails or plays
    // through, 5 when it stays open, and 6 when nothing is ever heard of it.
    const struct {
        Script script;
        double seconds;
    } cases[] = {{Script::Fails, 2},
                 {Script::PlaysThrough, 2},
                 {Script::StaysSilent, 6},
                 {Script::Opens, 5}};
    for (const auto& [script, seconds] : cases) {
        SCOPED_TRACE(static_cast<int>(script));
        platform.interstitial.script = script;
        addAdvertisingCover();
        EXPECT_TRUE(SplashScreen::isSplashScreenExist());
        EXPECT_NEAR(secondsUntilClosed(), seconds, 0.1);
        EXPECT_FALSE(SplashScreen::isSplashScreenExist());
    }
}

TEST_F(LoadingCover, NoLongerExistsOnceItsSuccessorHasGoneUnclosedToo) {
    auto* first = add(SplashScreen::create(ADS_TYPE::INTERSTITIAL));
    auto* second = add(SplashScreen::create(ADS_TYPE::INTERSTITIAL));
    // Both covers go without closing. The flag has to survive the first, since the second still
    // stands, and fall with the last.
    first->removeFromParent();
    step();
    EXPECT_TRUE(SplashScreen::isSplashScreenExist());
    second->removeFromParent();
    step();
    EXPECT_FALSE(SplashScreen::isSplashScreenExist());
}

TEST_F(LoadingCover, TakesNoNoticeOfVideos) {
    platform.interstitial.script = Script::StaysSilent;
    addAdvertisingCover();
    platform.video.load();
    platform.video.open();
    platform.video.close();
    platform.video.fail();
    // Six seconds is what a silent interstitial takes, so the video's events neither shortened nor
    // prolonged the wait.
    EXPECT_NEAR(secondsUntilClosed(), 6, 0.1);
}

TEST_F(LoadingCover, LetsItsOwnerBuildOnceWithEverythingLoadedWhileItStillHidesTheScene) {
    auto* cover = add(SplashScreen::create());
    int builds = 0;
    cover->setCloseCallback([&] {
        ++builds;
        // The owner builds its scene here, so the cover must still be in place and the queued
        // sheet and skeleton ready for use.
        EXPECT_TRUE(cover->isRunning());
        EXPECT_NE(SpriteFrameCache::get().findFrame("btn_home.png"), nullptr);
        EXPECT_NE(ArmatureStore::find("homepage_logo"), nullptr);
    });
    const auto sheet = SplashScreen::TextureResType::PLIST;
    cover->loadImageAsync("UI/Wardel_Ui0.png", "UI/Wardel_Ui0.plist", sheet);
    cover->loadArmatureFileAsync("HomeScene/LogoAnimation/homepage_logo.ExportJson");
    // Empty names are passed over silently, while the two missing files below account for the two
    // error lines.
    cover->loadImageAsync("", "", sheet);
    cover->loadArmatureFileAsync("");
    cover->loadImageAsync("missing.png", "missing.plist", sheet);
    cover->loadArmatureFileAsync("missing.ExportJson");
    // Lets the first loads get ahead, so that the next request reaches a cover already at work.
    // The time below is counted from that late request.
    wait(0.5);
    cover->loadImageAsync("MiniGames/gem.png", "", SplashScreen::TextureResType::IMAGE);

    EXPECT_NEAR(secondsUntilClosed(), 0.5, 0.15);
    // Leaves room for a second callback, which would raise the count of builds.
    wait(2);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(takeErrors().size(), 2u);
    EXPECT_EQ(platform.interstitial.requests, 0);
}

TEST_F(LoadingCover, SwallowsTouchesAndMayGoWithLoadsAndAnAdvertisementPending) {
    int touches = 0;
    scene()->addTouchListener({.began = [&](const Touch&) { return ++touches > 0; }});
    auto* cover = add(SplashScreen::create(ADS_TYPE::INTERSTITIAL));
    tap(Vec2{320, 480});
    EXPECT_EQ(touches, 0);

    cover->loadImageAsync("UI/Wardel_Ui1.png", "UI/Wardel_Ui1.plist",
                          SplashScreen::TextureResType::PLIST);
    // The sheet is still loading and no advertisement has been requested yet. The wait lets both
    // moments pass without the cover, and the failure after it must find no listener that has
    // gone.
    cover->removeFromParent();
    wait(2);
    platform.interstitial.fail();
    tap(Vec2{320, 480});
    // Just the second tap arrives, now that nothing covers the scene.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(platform.interstitial.requests, 0);
}

}  // namespace
