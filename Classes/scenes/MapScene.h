#pragma once

#include <deque>
#include <vector>

#include "Classes/libs/qob_extends/ScrollMap.h"
#include "Classes/libs/qob_extends/WzWidgetLayer.h"
#include "Classes/platform_bridges/AdsType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

class MapCar;

/// The hub of the game: a tall town with a button for each level. The car drives to the level that
/// is tapped, and a bubble on the first locked level opens it for gems and coins.
///
/// It builds itself when its loading cover closes. Its sources are split by concern, in map/.
class MapScene : public namespaceWz::WzWidgetLayer {
public:
    /// The kind of advertisement is the loading cover's.
    static Scene* createScene(ADS_TYPE type);
    static MapScene* create(ADS_TYPE type);
    /// A map whose album icon draws attention to the new photo.
    static MapScene* backFromLevel6(ADS_TYPE type);

    explicit MapScene(bool fromLevel6);
    ~MapScene() override;
    using WzWidgetLayer::initAsync;
    bool initAsync(ADS_TYPE type);
    bool init() override;
    void onEnter() override;
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}

    void refreshUI();
    /// A coin or a gem flies from the middle of the screen to its balance.
    void playGotConiAniamtion();
    void playGotGemAniamtion();

private:
    /// Of the tile map's children.
    enum MapZ {
        GLOW_Z = 49,
        BUTTON_Z = 50,
        CAR_Z = 200,
        BUILDING_Z = 201,
        HINT_Z = 201,
        DECORATION_Z = 202,
        BUBBLE_Z = 203,
        TIPS_ARROW_Z = 204,
    };
    static constexpr char CLICK_SOUND[] = "Sounds/Public/button.mp3";
    /// Of the map layer: above its HUD and popups.
    static constexpr int HANDING_OVER_Z = 1000;

    TileMap* tileMap() const { return _scrollMap->getTMXTiledMap(); }
    static Vec2 positionOf(const Value& object);
    bool initScrollMap();
    void playIntro();

    // map/Town.cpp
    bool initBuildings();
    bool initLevels();
    void addLevelButton(const Value& object, Size buttonSize);
    void initTouchListener();
    void initArmature();
    void showHintArrow(const Sprite* button);

    // map/Driving.cpp
    bool initWayPoints();
    void initCar();
    bool isWayPoint(int index) const;
    int findWayPoint(int name) const;
    void clickedLevel(const Sprite* button);
    void move();
    void moveStep();
    void arrive();
    void go2StoryScene();

    // map/Hud.cpp
    void initUI();
    void initAlbumIcon();
    void initMiniGames();
    void addShopLayer(bool toMiniGames);
    /// Asks whether to win gems in the mini-games, or else whether to change gems into coins.
    void offerShop(bool toMiniGames, Node* parent);
    void flyToBalance(Sprite* picture, const char* iconName, float seconds);

    // map/Unlocking.cpp
    void initBubble(unsigned level, bool unlocked);
    void fillBubble(Widget* bubble, int level);
    /// The bubble covers a level's button, but hears of a touch after it.
    bool isOnLockBubble(Vec2 worldPoint) const;
    bool loadUnlockLevelInfo(unsigned level);
    void showUnlockTipsArrow();
    void uiUnlockCallback(const Widget* sender, TouchEventType type);
    void payForLevel();
    void levelUp();
    void lightUpLevel();

    Weak<namespaceWz::ScrollMap> _scrollMap;
    Ptr<MapCar> _car;
    int _carFacing = 4;
    int _carDirection = 1;
    std::vector<ValueMap> _wayPoints;
    std::deque<ValueMap> _route;  ///< Its front is where the car is.
    std::vector<Vec2> _buildingPositions;
    /// A button's tag is its level index, or negative while it is locked.
    std::vector<Ptr<Sprite>> _levelButtons;
    int _carWayPoint = 0;
    int _targetWayPoint = 0;
    int _targetLevel = 0;
    int _unlockedLevel = 0;  ///< The highest level index that is open.
    Weak<Node> _lockBubble;
    int _lockBubbleLevel = 0;
    int _unlockGems = 0;
    int _unlockCoins = 0;
    int _unlockingLevel = 0;
    bool _fromLevel6;
    bool _isFirstVisit = false;  ///< The player has never driven to a level.
    Weak<Text> _coinText;
    Weak<Text> _gemText;
    Weak<Node> _miniGameIcon;
};
