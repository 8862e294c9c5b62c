// Level6_3: its call up to the map.

#include "Classes/AudioHelper.h"
#include "Classes/levels/level6/Level6_3.h"
#include "Classes/scenes/MapScene.h"
#include "engine/scene/Director.h"

// Reached from showPhoto(), at the end of the card's flight or straight away when the card's
// layout could not be loaded.
void Level6_3::endLevel() {
    AudioHelper::getInstance()->playMusic("Sounds/StartPage/LATIN SUMMER.mp3", true);
    sendFinishEvent();
    Scene* map = Scene::createWith(MapScene::backFromLevel6(ADS_TYPE::INTERSTITIAL));
    Director::get().replaceScene(map, smoothie::FADE_SECONDS);
}
