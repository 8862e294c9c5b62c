#include "Classes/AppDelegate.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

namespace {

class Lifecycle : public GameTest {
protected:
    ~Lifecycle() override { View::setFactory({}); }

    AppDelegate app;
    Director& director = Director::get();
};

TEST_F(Lifecycle, LaunchingOpensAViewFitsItAndStartsAScene) {
    director.shutDown();
    director.setView(nullptr);
    View::setFactory([](const std::string& name) { return std::make_unique<View>(name, TABLET); });

    ASSERT_TRUE(app.launch());
    EXPECT_NE(TextureCache::get().find("ui_loading.jpg"), nullptr);
    step();
    EXPECT_EQ(director.getView()->getName(), "Quilldale");
    EXPECT_EQ(View::getContextAttributes().depth, 24);
    EXPECT_EQ(View::getContextAttributes().stencil, 8);
    EXPECT_TRUE(isNear(AdapterScreen::getInstance()->getMargin(), {40, 0}));
    ASSERT_NE(scene(), nullptr);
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
    EXPECT_FALSE(Audio::get().isMusicPaused());

    Audio::get().pauseMusic();
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_FALSE(Audio::get().isMusicPaused());
}

}  // namespace
