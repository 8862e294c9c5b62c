// CustomLevelLayer: its calls up to the map, the mini-games and the shop.

#include "Classes/framework/CustomLevelLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

void CustomLevelLayer::leaveForMap() {
    Director::get().replaceScene(Scene::create(), FADE_SECONDS);
}

void CustomLevelLayer::pushMiniGames() {
    logError("there is no mini-game chooser");
}

Node* CustomLevelLayer::createCoinShop(std::function<void()> /*onTooFewGems*/,
                                       std::function<void()> /*onExchanged*/) {
    logError("there is no coin shop");
    return nullptr;
}
