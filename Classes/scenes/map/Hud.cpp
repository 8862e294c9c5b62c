// MapScene: the balances, and the ways to the start page, the shop, the album and the mini-games.

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/framework/Questions.h"
#include "Classes/libs/qob_extends/WzArmature.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/scenes/AlbumScene.h"
#include "Classes/scenes/Destinations.h"
#include "Classes/scenes/HomeScene.h"
#include "Classes/scenes/MapScene.h"
#include "Classes/scenes/ShopScene.h"
#include "Classes/scenes/SplashScreen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

using namespace namespaceWz;

namespace {

// The picture that flies to a balance lies above the map's other children up to this order.
constexpr int FLIGHT_Z = 101;
constexpr float COIN_FLIGHT_SECONDS = 0.5f;
constexpr float GEM_FLIGHT_SECONDS = 0.4f;
constexpr float ICON_RAISE = 5;
constexpr float PRESSED_ICON_SCALE = 1.1f;

/// Out to one side and back, then to the other, for ever.
Action swing(const Action& out) {
    // Needs an action that can be reversed: rotateBy(0.2, -10) turns into rotateBy(0.2, 10),
    // whereas a moveTo has no reverse and would log an error.
    return act::forever(act::sequence(act::thereAndBack(out), act::thereAndBack(out.reversed())));
}

// The trail is a child of the picture and so travels with it. The answer tells the caller whether
// there is a trail.
bool addTrail(Sprite* picture, const char* particleFile) {
    ParticleSystem* trail = ParticleSystem::create(particleFile);
    if (!trail) return false;
    trail->setPosition(_G_GetCenterOfNode(picture));
    picture->addChild(trail);
    return true;
}

void leaveForStartPage() {
    Scene* scene = HomeScene::createScene();
    if (!scene) return;
    // The cover is optional: without it the start page still replaces the map. It is added before
    // the scene is handed over, so that it is there from the first frame.
    if (SplashScreen* cover = SplashScreen::create(ADS_TYPE::INTERSTITIAL)) {
        scene->addChild(cover, XkLayer::POPUP_Z);
        cover->loadAdOnly();
    }
    Director::get().replaceScene(scene, destinations::FADE_SECONDS);
}

void openAlbum(Widget* icon) {
    // The swing runs for ever and may be caught at a slant, so it is stopped and the icon set
    // upright. The map stays on the stack below the album and shows the icon again later.
    icon->stopAllActions();
    icon->setRotation(0);
    // Its pictures are read on the loader's thread during the fade.
    const TextureCache::ReadingAhead behindTheFade;
    // The guard has to outlive this call, so it must stay a named local declared above it.
    Director::get().pushScene(AlbumScene::createScene(true), destinations::FADE_SECONDS);
}

}  // namespace

void MapScene::initUI() {
    _coinText = findUIChildByName<Text>("text_coin");
    if (!_coinText) return;
    _gemText = findUIChildByName<Text>("text_gem");
    if (!_gemText) return;
    refreshUI();

    // The list is static and outlives the map, so what an earlier visit found is dropped before
    // the folder is searched. initAlbumIcon reads it and has to come after.
    AlbumScene::s_Photo.clear();
    WzUtility::getFiles(Files::getWritablePath(), ".jpg", AlbumScene::s_Photo);
    initAlbumIcon();
}

void MapScene::initAlbumIcon() {
    Widget* icon = findUIChildByName("icon_album");
    if (!icon) return;
    if (AlbumScene::s_Photo.empty()) return icon->setVisible(false);

    if (auto* count = findUIChildByName<Text>("text_number")) {
        count->setText(std::to_string(AlbumScene::s_Photo.size()));
    }
    if (_fromLevel6) icon->runAction(swing(act::rotateBy(0.2f, -10)));
}

// To be called after each change of the balances. The arrow belongs here too, because it depends
// on whether they cover the price of the next level.
void MapScene::refreshUI() {
    if (_coinText) _coinText->setText(getEncIntDefault(saved::COINS, 0));
    if (_gemText) _gemText->setText(getEncIntDefault(saved::GEMS, 0));
    showUnlockTipsArrow();
}

void MapScene::uiButtonCallback(Widget* sender, TouchEventType type) {
    // While the map scrolls, a touch neither clicks nor acts. Otherwise the sound comes with the
    // press and the action with the release.
    if (_scrollMap && _scrollMap->isMapScrolling()) return;
    if (type == TouchEventType::Began) playSound(CLICK_SOUND);
    if (type != TouchEventType::Ended) return;

    const std::string& name = sender->getName();
    // Only the coin button opens the shop. For gems addShopLayer(true) goes straight to the
    // mini-games, where no shop is created.
    if (name == "btn_home") leaveForStartPage();
    else if (name == "coin_add") addShopLayer(false);
    else if (name == "gem_add") addShopLayer(true);
    else if (name == "icon_album") openAlbum(sender);
}

void MapScene::initMiniGames() {
    WzArmature* icon = WzArmature::create("Animation_MiniIcon");
    if (!icon) return;
    _miniGameIcon = icon;
    icon->getAnimation().play(1);
    icon->setAnchorPoint(anchor::BOTTOM_RIGHT);
    if (const Widget* album = findUIChildByName("photoalbum_abs")) {
        const Rect box = album->getBoundingBox();
        // The corner is measured from the visible right edge: an album box with minX 130 and minY
        // 10 puts the icon 130 to the left of that edge and 15 above the bottom.
        icon->setPosition(VisibleRect::rightBottom() + Vec2(-box.minX(), box.minY() + ICON_RAISE));
    }
    addToUILayer(icon, 0, 0);

    const auto press = [this, icon](const Touch& touch) {
        // The touch is tested against the "building" part and not the whole animation. If that
        // part isn't on display, the press is refused.
        const Sprite* area = icon->getDisplay("building");
        if (_scrollMap->isMapScrolling() || !area) return false;
        if (!area->containsWorldPoint(touch.location)) return false;
        playSound(CLICK_SOUND);
        icon->setScale(PRESSED_ICON_SCALE);
        return true;
    };
    icon->setTouchEnable(press, {}, [icon](const Touch&) {
        // Undoes the enlargement from the press. The place of the release isn't looked at, so
        // sliding off the icon does not cancel.
        icon->setScale(1);
        destinations::pushMiniGames();
    });
}

void MapScene::addShopLayer(bool toMiniGames) {
    if (toMiniGames) return destinations::pushMiniGames();

    ShopScene* shop = ShopScene::createWithCoin();
    if (!shop) return;
    // The question is hung on the map's parent, beside the map and not inside it.
    shop->setLessGemsCallback([this] { offerShop(true, getParent()); });
    addChild(shop, POPUP_Z);
    shop->setRefreshUIEnable([this] { refreshUI(); });
    shop->setCloseCallback([this](const ShopScene* closing) {
        // The flight ends in refreshUI, so the balance changes when the coin arrives.
        if (closing->isPlayCoinAnimation()) playGotConiAniamtion();
    });
}

void MapScene::offerShop(bool toMiniGames, Node* parent) {
    const auto offer = toMiniGames ? questions::offerMiniGames : questions::offerCoinShop;
    // The question may outlive the map when it hangs on another node, hence the weak reference: an
    // answer that comes too late does nothing.
    offer(parent, [map = Weak(this), toMiniGames] {
        if (map) map->addShopLayer(toMiniGames);
    });
}

void MapScene::playGotConiAniamtion() {
    Sprite* coin = Sprite::create("Levels/coins_1.png");
    if (!coin) return;
    addTrail(coin, "MiniGames/particles/coin_fly.plist");
    flyToBalance(coin, "icon_coin", COIN_FLIGHT_SECONDS);
}

void MapScene::playGotGemAniamtion() {
    Sprite* gem = Sprite::create("MiniGames/gem.png");
    if (!gem) return;
    if (addTrail(gem, "MiniGames/particles/gem.plist")) {
        // Sways 40 to the right and back, then 40 to the left and back. The flight itself is run
        // by the holder.
        gem->runAction(swing(act::moveBy(0.15f, {40, 0})));
    }
    flyToBalance(gem, "icon_gem", GEM_FLIGHT_SECONDS);
}

void MapScene::flyToBalance(Sprite* picture, const char* iconName, float seconds) {
    const Widget* icon = findUIChildByName(iconName);
    // With no icon to fly to, the new balance is shown at once.
    if (!icon) return refreshUI();

    // Two nodes share the movement: the holder flies and the picture may sway inside it. On a
    // single node moveTo would overwrite the sway, since it sets the position outright at each
    // step.
    Node* holder = Node::create();
    holder->setContentSize(picture->getContentSize());
    holder->setPosition(VisibleRect::center());
    addChild(holder, FLIGHT_Z);
    picture->setPosition(_G_GetCenterOfNode(holder));
    holder->addChild(picture);
    // The icon's world position is used as a position in this layer, so the two must coincide.
    // removeSelf comes last and takes the picture and its trail along.
    holder->runAction(act::sequence(act::moveTo(seconds, icon->getWorldBox().center()),
                                    act::call([this] { refreshUI(); }), act::removeSelf()));
}
