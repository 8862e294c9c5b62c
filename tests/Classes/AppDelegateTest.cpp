/*
 * Takes the application through launch, background and return, and checks the view, the music and
 * the advertising covers. The fixture first clears the state that an earlier test's cover may have
 * left, and removes the view factory at the end. The cover tests rest on coversAfterReturn, which
 * makes one round trip and counts the covers by name among the scene's direct children.
 */
#include "Classes/AppDelegate.h"

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/scenes/HomeScene.h"
#include "Classes/scenes/SplashScreen.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

namespace {

class Lifecycle : public GameTest {
protected:
    /// An advertising cover that an earlier test left open counts as existing until one closes.
    Lifecycle() {
        add(SplashScreen::create())->loadAdOnly();
        wait(1.1);
    }
    // The factory is set on View itself and not on an object of this test, so it would otherwise
    // serve later tests too.
    ~Lifecycle() override { View::setFactory({}); }

    /// Goes to the background and comes back; answers how many covers the scene then has.
    long coversAfterReturn() {
        app.applicationDidEnterBackground();
        app.applicationWillEnterForeground();
        return std::ranges::count_if(scene()->getChildren(), [](const Node* child) {
            return child->getName() == "__SplashScreen__";
        });
    }

    AppDelegate app;
    Director& director = Director::get();
};

TEST_F(Lifecycle, LaunchingOpensAViewFitsItAndShowsTheStartPage) {
    // Clears away the director's view, so that launch has to open one through the factory.
    director.shutDown();
    director.setView(nullptr);
    View::setFactory([](const std::string& name) { return std::make_unique<View>(name, TABLET); });

    ASSERT_TRUE(app.launch());
    // Checked before the first step: the loading picture must be in the cache as soon as launch
    // returns.
    EXPECT_NE(TextureCache::get().find("ui_loading.jpg"), nullptr);
    step();
    EXPECT_EQ(director.getView()->getName(), "Quilldale");
    EXPECT_EQ(View::getContextAttributes().depth, 24);
    EXPECT_EQ(View::getContextAttributes().stencil, 8);
    EXPECT_TRUE(isNear(AdapterScreen::getInstance()->getMargin(), {40, 0}));
    ASSERT_NE(scene(), nullptr);
    EXPECT_NE(find<HomeScene>(), nullptr);
    // 720 is the design's 640 plus a margin of 40 on either side, so the scene must be created
    // after the screen is fitted.
    EXPECT_NEAR(scene()->getContentSize().width, 720, 0.01) << "the scene came before the fit";
    EXPECT_EQ(platform.newsBlasts, 1);
}

TEST_F(Lifecycle, LaunchingFailsWithoutAWindow) {
    director.setView(nullptr);
    View::setFactory([](const std::string&) { return nullptr; });
    EXPECT_FALSE(app.launch());
}

TEST_F(Lifecycle, TheBackgroundStopsTheFrameLoopAndTheForegroundResumesItWithTheMusic) {
    AudioHelper::getInstance()->playMusic("Sounds/Public/Happy Summer.mp3", true);
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    // Pausing is left to the host, which does it after this call; the next line plays that part,
    // so that the return has something to resume.
    EXPECT_FALSE(Audio::get().isMusicPaused());

    Audio::get().pauseMusic();
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_FALSE(Audio::get().isMusicPaused());
}

TEST_F(Lifecycle, EachReturnShowsOneInterstitialBehindOneCover) {
    platform.interstitial.script = ScriptedAds::Script::PlaysThrough;
    for (int returns = 1; returns <= 2; ++returns) {
        EXPECT_EQ(coversAfterReturn(), 1);
        // The second return finds the first one's cover still up and must not add another. It is
        // an ASSERT because the next line uses the cover that was found.
        ASSERT_EQ(coversAfterReturn(), 1);
        EXPECT_EQ(find<SplashScreen>()->getLocalZOrder(), 400);
        wait(2.2);
        // Two returns behind one cover make one request, so the total equals the number of rounds.
        EXPECT_EQ(platform.interstitial.requests, returns);
        EXPECT_EQ(find<SplashScreen>(), nullptr);
    }
}

TEST_F(Lifecycle, AReturnLaysNoCoverOverAnAdvertisementOrAnotherCover) {
    platform.video.open();
    EXPECT_EQ(coversAfterReturn(), 0);
    platform.video.close();

    auto* plain = add(SplashScreen::create());
    // The one counted is the plain cover itself; the return added none.
    EXPECT_EQ(coversAfterReturn(), 1);
    plain->removeFromParent();

    // The map's cover is a child of its layer, where the search by name does not reach.
    auto* nested = SplashScreen::create(ADS_TYPE::INTERSTITIAL);
    add(Layer::create())->addChild(nested);
    // The nested cover is not a direct child of the scene and is not counted, so 0 shows that no
    // other was laid over it.
    EXPECT_EQ(coversAfterReturn(), 0);
}

}  // namespace
