/*
 * Passes the application delegate's calls on to HomeScene and SplashScreen, so that the delegate
 * needs neither of their headers.
 */
#include "Classes/AppScenes.h"

#include "Classes/scenes/HomeScene.h"
#include "Classes/scenes/SplashScreen.h"

namespace appScenes {

engine::Scene* createFirstScene() {
    return HomeScene::createScene();
}

void prefetchFirstScene() {
    HomeScene::prefetch();
}

bool hasAdvertisingCover() {
    return SplashScreen::isSplashScreenExist();
}

engine::Node* createAdvertisingCover() {
    auto* cover = SplashScreen::create(ADS_TYPE::INTERSTITIAL);
    if (cover) cover->loadAdOnly();
    return cover;
}

}  // namespace appScenes
