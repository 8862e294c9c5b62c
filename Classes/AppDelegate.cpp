/*
 * Opens the window, fits the design area into it and runs the first scene, then stops and restarts
 * the animation as the application leaves the foreground and returns. Start-up ends with false
 * when there is no view to draw in. A return to the foreground also tries to lay an advertising
 * cover over the running scene.
 */
#include "Classes/AppDelegate.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AppScenes.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "Classes/platform_bridges/QuorInternalLibManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace {

constexpr int COVER_Z = 400;

void layAdvertisingCover() {
    Scene* scene = Director::get().getRunningScene();
    // A loading cover without advertising blocks this one too, since it bears the same name in the
    // scene.
    if (AdsManager::getInstance()->isFullScreenShowing() || appScenes::hasAdvertisingCover() ||
        !scene || scene->getChildByName(appScenes::COVER_NAME)) {
        return;
    }
    scene->addChild(appScenes::createAdvertisingCover(), COVER_Z);
}

}  // namespace

void AppDelegate::initGLContextAttrs() {
    View::setContextAttributes(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = Director::get();
    appScenes::prefetchFirstScene();
    TextureCache::get().addImageAsync(appScenes::LOADING_PICTURE);
    if (!director.getView()) director.setView(View::create("Quilldale"));
    if (!director.getView()) return false;

    director.setDisplayStats(false);
    director.setFrameInterval(1.0 / 60);
    // Comes before the first scene is created, because positions worked out earlier would miss the
    // margin that is set here.
    AdapterScreen::getInstance()->setUpScreenAdapter(DESIGN_SIZE.width, DESIGN_SIZE.height);
    director.runScene(appScenes::createFirstScene());
    QuorInternalLibManager::getInstance()->doNewsBlast();
    // Every cover shows this picture while everything else loads. The loader has most likely read
    // it by now.
    TextureCache::get().addImage(appScenes::LOADING_PICTURE);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::get().stopAnimation();
    Audio::get().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::get().startAnimation();
    layAdvertisingCover();
    Audio::get().resumeMusic();
}
