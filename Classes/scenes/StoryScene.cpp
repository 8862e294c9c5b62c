/*
 * Shows a level's story picture with voice and music while the level is prepared, then fades into
 * it. One random patient number goes to both the picture and the level layer, so that they agree
 * on the child. init sets two timers: the first frees unused graphics and makes the level, the
 * second hands over unless the continue button has done so. Without a level layer, the hand-over
 * leads back to the map.
 */
#include "Classes/scenes/StoryScene.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AppScenes.h"
#include "Classes/AudioHelper.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "Classes/platform_bridges/Analytics.h"
#include "Classes/scenes/Destinations.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr int PATIENTS = 4;
constexpr Vec2 BUTTON_POSITION{560, 780};

// These must keep their order. The button starts to grow at 1.8 seconds and is full size at 2.3,
// so the level, requested at 0.3, is there before a tap can ask for it.
constexpr float LOAD_LEVEL_AT = 0.3f;
constexpr float SHOW_BUTTON_AT = 1.8f;
constexpr float BUTTON_GROW_SECONDS = 0.5f;
constexpr float HAND_OVER_AT = 4.0f;
constexpr char HAND_OVER_TIMER[] = "StoryScene::change2LevelScene";

}  // namespace

Scene* StoryScene::createScene(int levelIndex) {
    return Scene::createWith(create(levelIndex));
}

StoryScene* StoryScene::create(unsigned levelIndex) {
    return createRef<StoryScene>(levelIndex);
}

void StoryScene::backToMapScene() {
    AdsManager::getInstance()->removeAds(ADS_TYPE::BANNER);
    destinations::fadeToMap();
}

StoryScene::~StoryScene() {
    AudioHelper::getInstance()->stopAllSound();
}

bool StoryScene::init(unsigned levelIndex) {
    if (!XkLayer::init()) return false;
    _levelIndex = static_cast<int>(levelIndex);
    _modelIndex = namespaceWz::WzUtility::getRandNum(1, PATIENTS);

    // Level indexes count from 0 and files from 1: index 5 shows story_6.png. Without the picture
    // there is no button either, and the timer alone moves the story on.
    if (auto* picture = Sprite::create(format("Levels/story/story_%d.png", _levelIndex + 1))) {
        _G_SetPosition(picture, DESIGN_SIZE.width / 2, DESIGN_SIZE.height / 2);
        addToBgLayer(picture, 0, 0);
        addPatient(picture);
        addContinueButton(picture);
    }
    // The level shows it while it loads; read now, and held through the purge before the level.
    TextureCache::get().addImageAsync(appScenes::LOADING_PICTURE, this,
                                      [this](Texture* picture) { _loadingPicture = picture; });
    scheduleOnce("StoryScene::loadLevelRes", LOAD_LEVEL_AT, [this](float) { loadLevelRes(); });
    scheduleOnce(HAND_OVER_TIMER, HAND_OVER_AT, [this](float) { change2LevelScene(); });
    return true;
}

/// The picture leaves the child out, so that the story is about the one who then lies in the bed.
void StoryScene::addPatient(Node* picture) const {
    // Index 0 with model 3 shows patient_1_3.png; if that can't be loaded, the story goes on
    // without the child.
    auto* patient =
        Sprite::create(format("Levels/story/patient_%d_%d.png", _levelIndex + 1, _modelIndex));
    if (!patient) return;
    patient->setPosition(_G_GetCenterOfNode(picture));
    picture->addChild(patient);
}

void StoryScene::addContinueButton(Node* picture) {
    _continueButton = Button::create("Levels/story/story_btn.png");
    if (!_continueButton) return;
    _continueButton->setName("btn_continue");
    _continueButton->setPosition(BUTTON_POSITION);
    _continueButton->setScale(0);
    _continueButton->setTouchHandler(
        [this](Widget*, TouchEventType type) { onButtonClicked(type); });
    _continueButton->runAction(
        act::sequence(act::delay(SHOW_BUTTON_AT), act::scaleTo(BUTTON_GROW_SECONDS, 1)));
    picture->addChild(_continueButton);
}

void StoryScene::onEnter() {
    XkLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("wardel1.0_noncore_storypicture");
    AudioHelper::getInstance()->playMusic("Sounds/Public/Happy Summer.mp3", true);
    playSound(format("Sounds/Level%d/3821V%d.mp3", _levelIndex + 1, _levelIndex + 1));
}

void StoryScene::loadLevelRes() {
    // The map is gone by now; make room for the level.
    SpriteFrameCache::get().removeUnused();
    TextureCache::get().removeUnused();
    // Made after the purge, so that nothing it brings can be thrown out as unused. A null result
    // sends the player to the map at the hand-over.
    _levelLayer = CustomLevelLayer::getLevelLayer(_levelIndex, _modelIndex);
}

void StoryScene::onButtonClicked(TouchEventType type) {
    if (type == TouchEventType::Ended) change2LevelScene();
}

// A second call would find _levelLayer empty and head for the map in the middle of the fade, so
// the timer and the button are both put out of action first.
void StoryScene::change2LevelScene() {
    // Whichever of the timer and the button came first silences the other.
    unschedule(HAND_OVER_TIMER);
    if (_continueButton) _continueButton->setEnabled(false);

    if (!_levelLayer) return backToMapScene();
    Director::get().replaceScene(Scene::createWith(_levelLayer), destinations::FADE_SECONDS);
    _levelLayer = nullptr;
}
