/*
 * Holds the two scene changes that several scenes share, so that they use the same fade. The map
 * replaces the running scene, while the mini-games lie on top of it and can return to it.
 */
#include "Classes/scenes/Destinations.h"

#include "Classes/Engine.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/scenes/MapScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace destinations {

void fadeToMap() {
    Director::get().replaceScene(MapScene::createScene(ADS_TYPE::INTERSTITIAL), FADE_SECONDS);
}

void pushMiniGames() {
    Director::get().pushScene(MiniGamesScene::createScene(), FADE_SECONDS);
}

}  // namespace destinations
