/*
 * Lets the finished drink be eaten, drunk and photographed. The ornament and frosting hang in an
 * inverted clip whose stencil gains a bite with each touch it receives, while the juice sinks for
 * as long as a touch on the glass is held. The done button renders the background and the content
 * into a picture, saves it and shows it on a card, and the end of the card's flight ends the
 * level.
 */
#include "Classes/levels/level6/Level6_3.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"
#include "Classes/levels/level6/Level6.h"
#include "Classes/levels/level6/Level6_2.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace smoothie;
using namespaceWz::WzUtility;

namespace {

// From back to front: the sucker stands behind the juice, and the sticker lies on the front of the
// glass.
enum ContentZ { GLASS_Z = 1, SUCKER_Z, JUICE_Z, EDIBLE_Z, GLASS_FRONT_Z, STICKER_Z };
constexpr int TAP_HINT_Z = 10;

constexpr char DRINK_TIMER[] = "Level6_3::drink";
constexpr float SIP_SECONDS = 0.2f;
// Five points every 0.2 seconds make 25 a second, so juice 300 points high would last 12 seconds.
constexpr float SIP_HEIGHT = 5;

constexpr char PHOTO_TITLE[] = "Smoothie";

ClippingNode* createClip() {
    constexpr float ALPHA_THRESHOLD = 0.1f;
    auto* clip = ClippingNode::create(Node::create());
    // Stencil pixels fainter than this do not count, so the clip follows the outline of a picture
    // and not its rectangle.
    clip->setAlphaThreshold(ALPHA_THRESHOLD);
    return clip;
}

/// The card settles, stays to be looked at, and spins away into the corner.
Action flightToAlbum() {
    // Takes 3.2 seconds in all: 0.2 to settle from the 1.1 set in showPhoto(), 2 at rest and 1 for
    // the spin, whose three actions run at once.
    return act::sequence(act::scaleTo(0.2f, 1), act::delay(2),
                         act::together(act::scaleTo(1, 0.1f), act::rotateBy(1, 360),
                                       act::moveTo(1, VisibleRect::rightBottom())),
                         act::hide());
}

}  // namespace

Scene* Level6_3::createScene(int model, const Level6_2* decoration) {
    return Scene::createWith(create(model, decoration));
}

Level6_3* Level6_3::create(int model, const Level6_2* decoration) {
    auto* scene = createAsync<Level6_3>(model);
    return scene && scene->initLevel6(decoration) ? scene : nullptr;
}

bool Level6_3::initLevel6(const Level6_2* decoration) {
    // Must be done before init() runs, as initEat() reads the choices. They are copied, so the
    // decorating scene is not needed afterwards.
    _chosen_items = decoration->getChosenItems();
    return true;
}

void Level6_3::loadResourcesAsync() {
    addImageAsync(TERRACE);
    addSheetAsync(SHEET);
    CustomLevelLayer::loadResourcesAsync();
}

bool Level6_3::init() {
    if (!initWithUI("UI/level_6_1.ExportJson")) return false;
    setBackground(TERRACE);
    // The layout is the first scene's. Here the photo is the way on, and there is nothing to skip.
    for (const char* name : {"box_items_abs", "btn_skip"}) {
        if (auto* widget = findUIChildByName(name)) widget->setVisible(false);
    }
    // Comes before initThings(), which puts the touch listener on the clip made here.
    initEat();
    initThings();
    return true;
}

void Level6_3::initEat() {
    _eat_clip = createClip();
    // Inverted, the clip shows what its stencil does not cover: all of the food at first, then
    // less with each bite.
    _eat_clip->setInverted(true);
    addToContentLayer(_eat_clip.get(), EDIBLE_Z);
    initJuice();

    const auto chosen = [this](Category category) {
        const int item = _chosen_items[category];
        return item == UNCHOSEN ? nullptr : createDecoration(category, item);
    };
    // The ornament is added first so that the frosting is drawn over it, as in the decorating
    // scene.
    for (const Category category : {ORNAMENT, FROSTING}) {
        if (auto* edible = chosen(category)) _eat_clip->addChild(edible);
    }
    // The sticker and the sucker stay outside the clip, so bites leave them whole.
    if (auto* sticker = chosen(STICKER)) addToContentLayer(sticker, STICKER_Z);
    if (auto* sucker = chosen(SUCKER)) {
        // By now it has slid down into the drink.
        sucker->setAnchorPoint(anchor::CENTER);
        _G_SetPosition(sucker, 320, 650);
        addToContentLayer(sucker, SUCKER_Z);
    }
}

/// The juice sinks behind a window in the shape of the glass.
void Level6_3::initJuice() {
    const char* color = wordFor(Level6::_fruit_color);
    _juice = Sprite::create(format("Levels/Level6/glass_juice_%s.png", color));
    // Without the picture _juice_left stays 0, so drinking never starts and drink() can rely on
    // _juice.
    if (!_juice) return;
    _juice->setColor(Level6::getJuiceTint());
    _juice_left = _juice->getContentSize().height;
    auto* inside = createClip();
    inside->getStencil()->addChild(Sprite::create("Levels/Level6/glass_juice_cover.png"));
    inside->addChild(_juice);
    placeGlass(*this, inside, JUICE_Z);
}

void Level6_3::initThings() {
    if (auto* hint = Sprite::create("Levels/Level6/taptodrink.png")) {
        _G_SetPosition(hint, 320, 150, BorderType::DESIGN, BorderType::TOP);
        hint->setScale(1.5f);
        addToUILayer(hint, TAP_HINT_Z);
    }
    _glass = Sprite::create("Levels/Level6/glass_2.png");
    placeGlass(*this, _glass, GLASS_Z);
    placeGlassFront(*this, GLASS_FRONT_Z);

    // A cancelled touch has to stop the drinking as a lifted one does, or the timer and the
    // looping sound would run on.
    const auto lifted = std::bind_front(&Level6_3::onTouchEnded, this);
    _eat_clip->addTouchListener({.began = std::bind_front(&Level6_3::onTouchBegan, this),
                                 .ended = lifted,
                                 .cancelled = lifted});
}

bool Level6_3::onTouchBegan(const Touch& touch) {
    if (auto* bite = Sprite::create("Levels/Level6/bite.png")) {
        // The location is used unconverted, so the clip has to keep its default place in the
        // layer.
        bite->setPosition(touch.location);
        _eat_clip->getStencil()->addChild(bite);
    }
    playSound("Sounds/Level6/eat.mp3");
    // A touch on the glass bites and drinks at once; elsewhere, or with the juice gone, it only
    // bites.
    if (_juice_left > 0 && _glass && _glass->containsWorldPoint(touch.location)) {
        schedule(DRINK_TIMER, SIP_SECONDS, std::bind_front(&Level6_3::drink, this));
        _drink_sound = playSound("Sounds/Level6/drink.mp3", true);
    }
    return true;
}

void Level6_3::drink(float) {
    _juice_left -= SIP_HEIGHT;
    _juice->setPosition(_juice->getPosition() - Vec2(0, SIP_HEIGHT));
    // The juice can run out while the finger is still down: 12 points left become 7, 2 and -3, and
    // the third sip stops the drinking.
    if (_juice_left <= 0) stopDrinking();
}

void Level6_3::stopDrinking() {
    unschedule(DRINK_TIMER);
    // Also runs when a touch started no drinking, or after the juice ran out. The number is reset
    // to 0 so that a sound is not stopped twice by it.
    AudioHelper::getInstance()->stopSound(std::exchange(_drink_sound, 0));
}

void Level6_3::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    if (sender->getName() != "btn_done") return CustomLevelLayer::uiButtonCallback(sender, type);
    // A second tap during the card's flight would save another photo and end the level twice.
    sender->setTouchEnabled(false);
    saveToAlbum();
}

void Level6_3::saveToAlbum() {
    // One reading of the clock serves both the date on the card and the file's name, such as
    // 1000_Smoothie.jpg for second 1000.
    const int64_t now = WzUtility::getCurrentTimeSeconds();
    _photo_date = WzUtility::getYMD(now);
    const std::string path =
        Files::getWritablePath() + std::to_string(now) + '_' + PHOTO_TITLE + ".jpg";

    // Only these two layers are drawn, which keeps the buttons and the tap hint of the UI layer
    // out of the photo.
    RenderTexture camera(Director::get().getWinSize());
    camera.draw(_bgLayer);
    camera.draw(_contentLayer);
    const auto photo = camera.readImage();
    // The file is whole or absent, and a failure has been logged. The level ends either way.
    showPhoto(photo && photo->save(path) ? path : "");
}

void Level6_3::showPhoto(const std::string& path) {
    Widget* layout = loadLayout("UI/photoscreenshot.ExportJson");
    Node* card = layout ? layout->findByName("box") : nullptr;
    // With no card there is no flight to wait for, so the level ends here.
    if (!card) return endLevel();
    addToUILayer(layout, POPUP_Z);

    auto* picture = card->findByName<ImageView>("pic");
    if (picture && !path.empty()) picture->loadFileAsync(path);
    if (auto* title = card->findByName<Text>("text_name")) title->setText(PHOTO_TITLE);
    if (auto* day = card->findByName<Text>("text_day")) day->setText(_photo_date);
    card->setScale(1.1f);
    card->runAction(act::sequence(flightToAlbum(), act::call([this] { endLevel(); })));
}
