/*
 * Builds the town map behind a loading cover, then scrolls down it to the car. initAsync puts a
 * SplashScreen over the empty map, registers init as its close callback and queues the sheets, the
 * two background halves and the skeletons. Once the cover closes, init assembles the town from
 * those files and starts the intro, which ends by handing the controls to the player. Living maps
 * are counted, because they share the skeletons.
 */
#include "Classes/scenes/MapScene.h"

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "Classes/platform_bridges/Analytics.h"
#include "Classes/scenes/SplashScreen.h"
#include "Classes/scenes/map/MapCar.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/ArmatureStore.h"

using namespace namespaceWz;

namespace {

const std::string MAP_SHEET = "MapScene/map_images";
const std::string SHEETS[] = {"UI/Wardel_Ui0", "UI/Wardel_Ui1", MAP_SHEET};
constexpr char LOWER_HALF[] = "MapScene/map_2.png";
constexpr char UPPER_HALF[] = "MapScene/map_1.png";
constexpr const char* SKELETONS[] = {
    "Animation_MiniIcon", "Animation_levelup", "Animation_mapbtn", "Fountain", "ballon_2", "ballon",
};

constexpr float INTRO_STEP = 5;
constexpr float GLIDE_TO_CAR_STEP = 10;

/// A map that replaces another needs the skeletons that the old one would take with it.
int mapsAlive = 0;

// "Fountain" becomes MapScene/Fountain/Fountain.ExportJson. Loading and removal both build their
// path here, so that they agree on it.
std::string skeletonFile(const char* name) {
    return format("MapScene/%s/%s.ExportJson", name, name);
}

MapScene* createMap(ADS_TYPE type, bool fromLevel6) {
    auto* map = makeRef<MapScene>(fromLevel6);
    return map->initAsync(type) ? map : nullptr;
}

}  // namespace

Scene* MapScene::createScene(ADS_TYPE type) {
    MapScene* map = create(type);
    if (!map) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(map);
    return scene;
}

MapScene* MapScene::create(ADS_TYPE type) {
    return createMap(type, false);
}

MapScene* MapScene::backFromLevel6(ADS_TYPE type) {
    return createMap(type, true);
}

// Counted here and not in initAsync, so that a map whose start fails still balances the decrement
// in the destructor.
MapScene::MapScene(bool fromLevel6) : _fromLevel6(fromLevel6) {
    ++mapsAlive;
}

MapScene::~MapScene() {
    // When a new map is made before the old one goes, the count runs 1, 2, 1 and the skeletons
    // stay; the drop to 0 releases them.
    if (--mapsAlive > 0) return;
    for (const char* name : SKELETONS) ArmatureStore::remove(skeletonFile(name));
}

bool MapScene::initAsync(ADS_TYPE type) {
    // The base class is named because a plain init() would reach the override below and build the
    // map before its files are loaded.
    if (!WzWidgetLayer::init()) return false;
    SplashScreen* cover = SplashScreen::create(type);
    if (!cover) return false;

    addChild(cover, POPUP_Z);
    cover->setCloseCallback([this] {
        logDebug("callBack");
        init();
    });
    for (const std::string& sheet : SHEETS) {
        cover->loadImageAsync(sheet + ".png", sheet + ".plist",
                              SplashScreen::TextureResType::PLIST);
    }
    for (const char* half : {LOWER_HALF, UPPER_HALF}) {
        cover->loadImageAsync(half, "", SplashScreen::TextureResType::IMAGE);
    }
    for (const char* name : SKELETONS) cover->loadArmatureFileAsync(skeletonFile(name));
    _isFirstVisit = !saved::isMarked(saved::MAP_LEFT_FOR_LEVEL);
    WzFireworks::loadLevelUp();
    return true;
}

bool MapScene::init() {
    logDebug("begin init");
    if (!initWidget("UI/Map.ExportJson") || !initScrollMap()) return false;
    if (!initBuildings() || !initWayPoints() || !initLevels()) return false;

    logDebug("begin init car");
    initCar();
    logDebug("begin init TouchListener");
    initTouchListener();
    logDebug("begin init UI");
    initUI();
    logDebug("begin init minigames");
    initMiniGames();
    logDebug("begin init Armature");
    initArmature();
    logDebug("begin scroll the map");
    playIntro();
    return true;
}

bool MapScene::initScrollMap() {
    _scrollMap = ScrollMap::createWithBg("MapScene/map.tmx", LOWER_HALF);
    if (!_scrollMap) return false;

    if (Sprite* upperHalf = Sprite::create(UPPER_HALF)) {
        const Size half = upperHalf->getContentSize();
        upperHalf->setAnchorPoint(anchor::BOTTOM_LEFT);
        // The upper half begins where the lower one ends, which relies on equal heights: halves
        // 1000 high put it at y = 1000 and make the map 2000 high.
        upperHalf->setPosition(0, half.height);
        tileMap()->addChild(upperHalf, 0);
        tileMap()->setContentSize({half.width, 2 * half.height});
    }
    _scrollMap->setMapTop();
    addToBgLayer(_scrollMap, 0, 0);
    return true;
}

// Locks the UI, scrolls from top to bottom and then glides to the car; the last callback unlocks
// the UI and asks for the banner. It needs _car, so init calls it last.
void MapScene::playIntro() {
    const auto letPlay = [this] {
        _uiRoot->setEnabled(true);
        AdsManager::getInstance()->showAds(ADS_TYPE::BANNER);
    };
    _uiRoot->setEnabled(false);
    _scrollMap->scrollTop2Bottom(INTRO_STEP, [this, letPlay] {
        _scrollMap->centerTarget(_car, GLIDE_TO_CAR_STEP, letPlay);
    });
}

// May run before init, while the cover is still up; _scrollMap is null then, and the cover loads
// the sheet itself.
void MapScene::onEnter() {
    WzWidgetLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("wardel1.0_map");
    AudioHelper::getInstance()->playMusic("Sounds/Public/Happy Summer.mp3", true);
    // Frame names are global, and the scenes that lay over the map have brought their own.
    if (_scrollMap) SpriteFrameCache::get().addSheet(MAP_SHEET + ".plist");
    refreshUI();
}

Vec2 MapScene::positionOf(const Value& object) {
    return {object["x"].asFloat(), object["y"].asFloat()};
}
