/*
 * Takes a level's scene from loading to leaving. initAsync puts up a picture and asks for the
 * files, update waits for them, and then either init builds the scene or a failed file sends the
 * player back to the map. The load functions count what is pending and what has failed, and update
 * decides by that. Between onEnter and onExit the layer listens to the notifications in one table.
 */
#include "Classes/framework/CustomLevelLayer.h"

#include <algorithm>

#include "Classes/AppScenes.h"
#include "Classes/AudioHelper.h"
#include "Classes/EventHelper.h"
#include "Classes/VisibleRect.h"
#include "Classes/framework/RewardedVideoFlow.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureStore.h"

using engine::logError;

namespace {

// Hints lie above the tools they point at, and a nested scene covers both.
constexpr int TOOLS_Z = 51;
constexpr int INDICATOR_Z = 52;
constexpr int NESTED_SCENE_Z = 202;

// Pairs a notification with its handler. Adding and removing observers walk the same table, so a
// new row needs no other change.
struct Observation {
    const char* notification;
    void (CustomLevelLayer::*handler)(const Value&);
};

constexpr Observation OBSERVATIONS[] = {
    {CustomLevelLayer::REFRESH_UI, &CustomLevelLayer::refreshMyUI},
    {"APPLICATION_ENTER_BACKGROUND", &CustomLevelLayer::applicationDidEnterBackground},
    {"APPLICATION_ENTER_FOREGROUND", &CustomLevelLayer::applicationWillEnterForeground},
    {CustomLevelLayer::UNLOCK_TOOL, &CustomLevelLayer::unlockPopTool},
};

}  // namespace

int CustomLevelLayer::s_currentLevelIndex = 0;
int CustomLevelLayer::s_currentModelIndex = 0;

CustomLevelLayer* CustomLevelLayer::getLevelLayer(int level, int model) {
    // A level of -1 becomes 0, which keeps the index inside the creators' table; the model is
    // passed on unchecked. Both statics are set before the creator runs, so the new layer can
    // already read them.
    s_currentLevelIndex = std::clamp(level, 0, LEVEL_COUNT - 1);
    s_currentModelIndex = model;
    return s_levelCreators[s_currentLevelIndex](model);
}

CustomLevelLayer::CustomLevelLayer() {
    // The first layer made reads the table, and later ones find it filled.
    if (LEVEL_INFO.empty()) readLevelTable();
}

CustomLevelLayer::~CustomLevelLayer() = default;

bool CustomLevelLayer::initAsync(int model) {
    _model = model;
    _loadingPicture = Sprite::create(appScenes::LOADING_PICTURE);
    if (!_loadingPicture) return false;
    addChild(_loadingPicture, POPUP_Z);
    _loadingPicture->setPosition(VisibleRect::center());

    // The loads are asked for before updates are scheduled, so that the first update already finds
    // them counted.
    loadResourcesAsync();
    scheduleUpdate();
    addTouchListener({.began = [](const Touch&) { return true; }});
    return true;
}

void CustomLevelLayer::update(float) {
    if (!_loadingPicture || !isLoadEnd()) return;
    // Done before init, so that an update which init schedules for the scene itself is not
    // cancelled.
    unscheduleUpdate();
    if (_failedLoads > 0) {
        // A scene without its pictures or skeletons can't be played; the map still can.
        logError("%d of the level's files could not be read, so it goes back to the map",
                 _failedLoads);
        leaveForMap();
        return;
    }
    // Clearing the pointer makes the check at the top of this method turn away later calls, so the
    // scene is built once.
    std::exchange(_loadingPicture, nullptr)->removeFromParent();
    init();
}

bool CustomLevelLayer::initWithUI(const std::string& path) {
    if (!BaseGameLayer::initWithUI(path, false)) return false;
    _toolsLayer = Layer::create();
    addChild(_toolsLayer, TOOLS_Z);
    _indicatorLayer = HintLayer::create();
    addChild(_indicatorLayer, INDICATOR_Z);
    _sceneIndex = getSceneIndex();
    refreshUI();
    return true;
}

void CustomLevelLayer::onEnter() {
    BaseGameLayer::onEnter();
    observeNotifications();
    // Catches up with what changed while the layer was off the stage, when it had no observers.
    refreshUI();
    hideEarlierHuds();
}

void CustomLevelLayer::onExit() {
    for (const auto& each : OBSERVATIONS) Notifications::removeObserver(this, each.notification);
    // A mere close-up has no tools layer, and the sounds are not its own.
    if (_toolsLayer) AudioHelper::getInstance()->stopEveryLoop();
    BaseGameLayer::onExit();
}

void CustomLevelLayer::observeNotifications() {
    for (const auto& each : OBSERVATIONS) {
        // The handler holds a bare `this`, so the observer has to go before the layer does; onExit
        // sees to that.
        Notifications::addObserver(this, each.notification, [this, each](const Value& payload) {
            (this->*each.handler)(payload);
        });
    }
}

void CustomLevelLayer::loadResourcesAsync() {
    // Needed last, and read again before they show.
    namespaceWz::WzFireworks::loadFinishFrames();
    addSheetAsync("Levels/universal_images");
    addSheetAsync("Levels/ui_tools");
    addSheetAsync("Levels/unlock_tools");
    // Every HUD's layout needs these, and the unlock popups the figures of their prices.
    for (const char* picture : {"UI/Wardel_Ui0.png", "UI/Wardel_Ui1.png", "fonts/price.png"}) {
        // Goes straight to the cache and past the counting addImageAsync below. The scene
        // therefore doesn't wait for these pictures, and one that can't be read doesn't send the
        // player back to the map.
        TextureCache::get().addImageAsync(picture, this);
    }
}

void CustomLevelLayer::prefetch(std::vector<std::string> pictures) {
    constexpr float SETTLING_SECONDS = 1;
    _nextScenePictures = std::move(pictures);
    // The wait leaves the new scene's first second free of background reading.
    runAfter(SETTLING_SECONDS, [this] { prefetchNextScene(); });
}

void CustomLevelLayer::prefetchNextScene() {
    for (const auto& picture : _nextScenePictures) {
        TextureCache::get().addImageAsync(picture, this);
    }
}

void CustomLevelLayer::addImageAsync(const std::string& path,
                                     std::function<void(Texture*)> loaded) {
    // Counted before the request, in case the cache calls back at once for a picture it already
    // holds.
    ++_pendingLoads;
    TextureCache::get().addImageAsync(path, this, [this, loaded](Texture* texture) {
        if (!texture) ++_failedLoads;
        loadImageEnd();
        // Called after a failure too, with null, so a callback has to check its texture.
        if (loaded) loaded(texture);
    });
}

void CustomLevelLayer::addSheetAsync(const std::string& stem) {
    // The list of frames is read ahead, but the sheet is added when its texture has arrived. After
    // a failed load it is not added at all.
    SpriteSheet::readListAhead(stem + ".plist");
    addImageAsync(stem + ".png", [stem](Texture* texture) {
        if (texture) SpriteFrameCache::get().addSheet(stem + ".plist");
    });
}

void CustomLevelLayer::addArmatureFileInfoAsync(const std::string& path, Ref* target,
                                                std::function<void(float)> loaded) {
    ++_pendingLoads;
    // A callback without a target is tied to this layer. A target without a callback is replaced
    // by this layer, because the default callback uses `this`. The test has to come before the
    // default is filled in, or the second case would go unnoticed.
    if (!target || !loaded) target = this;
    if (!loaded) loaded = [this](float progress) { loadAmartureFileEnd(progress); };
    ArmatureStore::addAsync(path, target, [self = Weak<CustomLevelLayer>(this), loaded](bool read) {
        // A target other than this layer may outlive it, so the failure is counted through a weak
        // reference.
        if (!read && self) ++self->_failedLoads;
        // Full progress is reported for a failed file as well, so that the wait for it can end.
        loaded(1);
    });
}

void CustomLevelLayer::add2ToolsLayer(Node* node, int z, int tag) {
    // A close-up has no tools layer, and the node is then not added.
    if (_toolsLayer) _toolsLayer->addChild(node, z, tag);
}

void CustomLevelLayer::resetToolsLayer(const std::string& name) {
    if (!_toolsLayer) return;
    // An empty name clears the whole layer, any other name removes one child.
    name.empty() ? _toolsLayer->removeAllChildren() : _toolsLayer->removeChildByName(name);
}

void CustomLevelLayer::addNewScene(Node* scene) {
    addChild(scene, NESTED_SCENE_Z);
}

void CustomLevelLayer::sendExitEvent() {
    EventHelper::sendEvent(EventType::LEVEL_EXIT, getCurrentLevelIndex());
}

void CustomLevelLayer::sendFinishEvent() {
    EventHelper::sendEvent(EventType::LEVEL_FINISH, getCurrentLevelIndex());
}

void CustomLevelLayer::applicationDidEnterBackground(const Value&) {
    // Going into the background is reported as leaving the level, and coming back as entering it,
    // so one visit can send several pairs.
    EventHelper::sendEvent(EventType::LEVEL_EXIT, getCurrentLevelIndex());
}

void CustomLevelLayer::applicationWillEnterForeground(const Value&) {
    EventHelper::sendEvent(EventType::LEVEL_ENTRY, getCurrentLevelIndex());
}
