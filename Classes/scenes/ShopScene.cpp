/*
 * Drops a panel in from above the screen and trades gems for coins at fixed rates. A released
 * button goes to choose, which opens the mini-games or tries an offer, and then the shop closes
 * whatever the outcome. The opener hears of it through callbacks: first a refresh or a lack of
 * gems, if either applies, then the closing.
 */
#include "Classes/scenes/ShopScene.h"

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/scenes/Destinations.h"
#include "engine/render/LayerColor.h"

namespace {

struct Offer {
    const char* button;
    int gems;
    int coins;
};
/// The layouts show the same numbers.
constexpr Offer OFFERS[] = {{"btn_20", 20, 100}, {"btn_100", 100, 600}, {"btn_200", 200, 1500}};

constexpr Color DIMMING{0, 0, 0, 200};
constexpr float DROP_SECONDS = 1.5f;

}  // namespace

ShopScene* ShopScene::createWithCoin() {
    auto* shop = makeRef<ShopScene>();
    return shop->initCoin() ? shop : nullptr;
}

ShopScene* ShopScene::create() {
    return createRef<ShopScene>("UI/shop.ExportJson");
}

bool ShopScene::initCoin() {
    return init("UI/shop_coin.ExportJson");
}

bool ShopScene::init(const std::string& layoutFile) {
    if (!initWithFile(layoutFile)) return false;
    // Starts one screen height too high, the distance that playEnterAnim lets it fall, with its
    // buttons off until it lands.
    _uiRoot->setPositionY(_uiRoot->getPositionY() + VisibleRect::visibleSize().height);
    _uiRoot->setEnabled(false);
    addToBgLayer(LayerColor::create(DIMMING), 0, 0);
    addTouchListener({.began = [this](const Touch&) { return isVisible(); }});
    return true;
}

void ShopScene::onEnter() {
    XkLayer::onEnter();
    playEnterAnim();
}

void ShopScene::playEnterAnim() {
    // onEnter can run again, for instance when a scene pushed on top is popped; a second fall
    // would carry the panel off the screen.
    if (_isEnterAnimPlayed) return;
    _isEnterAnimPlayed = true;
    const Vec2 fall{0, -VisibleRect::visibleSize().height};
    _uiRoot->runAction(act::sequence(act::moveBy(DROP_SECONDS, fall).eased(Ease::BounceOut),
                                     act::call([this] { _uiRoot->setEnabled(true); })));
    playSound("Sounds/Public/pop_up_open.mp3");
}

void ShopScene::uiButtonCallback(Widget* sender, TouchEventType type) {
    const std::string& name = sender->getName();
    if (type == TouchEventType::Began) {
        playSound(name == "btn_close" ? "Sounds/Public/pop_up_close.mp3"
                                      : "Sounds/Public/button.mp3");
    } else if (type == TouchEventType::Ended) {
        choose(name);
        closeCoverLayer();
    }
}

void ShopScene::choose(const std::string& button) {
    if (button == "btn_free") return destinations::pushMiniGames();
    for (const Offer& offer : OFFERS) {
        if (button != offer.button) continue;
        // With 100 gems, btn_100 leaves 0 gems and adds 600 coins; with 99 the exchange is refused
        // and _lessGemsCallback runs. btn_close matches no offer.
        _isPlayCoinAnimation = exchangeGem(offer.gems, offer.coins);
        if (!_isPlayCoinAnimation && _lessGemsCallback) _lessGemsCallback();
    }
}

bool ShopScene::exchangeGem(int gems, int coins) {
    // The balances are read only now: a level's reward may have been banked while the shop was
    // open.
    if (saved::gems() < gems) return false;
    saved::addCoins(coins);
    saved::addGems(-gems);
    if (_refreshUICallback) _refreshUICallback();
    return true;
}

void ShopScene::closeCoverLayer() {
    // Called before the removal, which may destroy the shop, so that the callback can still ask
    // isPlayCoinAnimation.
    if (_closeCallback) _closeCallback(this);
    removeFromParent();
}
