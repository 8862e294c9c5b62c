// CustomLevelLayer: its calls up to the map, the mini-games and the shop.

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/scenes/Destinations.h"
#include "Classes/scenes/ShopScene.h"
#include "Classes/scenes/StoryScene.h"

void CustomLevelLayer::leaveForMap() {
    StoryScene::backToMapScene();
}

void CustomLevelLayer::pushMiniGames() {
    destinations::pushMiniGames();
}

// The shop holds both callbacks before the caller gets it, so they are in place by the time it is
// shown. When no shop can be made, they are dropped and the answer is null.
Node* CustomLevelLayer::createCoinShop(std::function<void()> onTooFewGems,
                                       std::function<void()> onExchanged) {
    auto* shop = ShopScene::createWithCoin();
    if (!shop) return nullptr;
    shop->setLessGemsCallback(std::move(onTooFewGems));
    shop->setRefreshUIEnable(std::move(onExchanged));
    return shop;
}
