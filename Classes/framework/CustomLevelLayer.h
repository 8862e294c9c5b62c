#pragma once

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/framework/Fading.h"
#include "Classes/framework/HintLayer.h"
#include "Classes/libs/qob_extends/BaseGameLayer.h"
#include "Classes/libs/runtimetool/tool_core/SpaTool.h"
#include "Classes/libs/runtimetool/tool_core/ToolDelegate.h"
#include "Classes/libs/runtimetool/tool_core/WzTool.h"
#include "Classes/platform_bridges/AdsType.h"

class RewardedVideoFlow;

/// The base of every treatment scene. It loads, shows the HUD, lights the tools in their order, and
/// ends in the reward popup, whose continue button calls `skip`.
///
/// A scene goes on under its popups, and can be skipped or left at any moment. What makes that
/// safe:
///
/// - An override of `skip` calls this class's first. That ends every action, timer, listener and
///   skeleton handler of the whole level, in this scene and those beneath it, and every looping
///   sound. Skeletons play on. So a step may capture `this` and its tool, provided that it waits in
///   one of those ways, on a node of the level.
/// - What is started after that call runs as usual: the next scene, the level's celebration.
/// - A step may thus stop half-way. Put what it shows into the tools layer, which `skip` empties,
///   and set whatever the next scene relies on when you hand over.
/// - `skip` comes once, and after it the scene takes no touches and can't finish again.
/// - The mini-games are pushed over a level, so `onExit` and `onEnter` may come at any time, more
///   than once. Build nothing in them.
class CustomLevelLayer : public namespaceWz::BaseGameLayer, public ToolDelegate {
public:
    using Direction = HintLayer::Direction;

    static constexpr int LEVEL_COUNT = 6;
    /// The tag of the lit tool's pulse, and that of the badge on a locked tool or item.
    static constexpr int PULSE_TAG = 1952;
    static constexpr int LOCK_TAG = 1951;
    /// The name of the arrow at a tool that must be bought.
    static constexpr char LOCK_ARROW[] = "lock";

    // Notifications
    static constexpr char REFRESH_UI[] = "REFREASH_UI";
    static constexpr char UNLOCK_TOOL[] = "UNLOCK_TOOL";

    // Levels and the level table (LevelCreators.cpp, LevelTable.cpp). Indices count from 0.

    /// Makes the level the current one, and answers its first scene, or null.
    static CustomLevelLayer* getLevelLayer(int level, int model);
    static int getCurrentLevelIndex() { return s_currentLevelIndex; }
    static int getCurrentModelIndex() { return s_currentModelIndex; }

    /// By row key: the coins that a scene's tools pay, then as many gem prices.
    static std::unordered_map<std::string, Value> LEVEL_INFO;
    /// Of the current level: "level3_2" is the second scene of the third.
    static std::string getRowKey(int sceneIndex);
    /// Of the current level. What the table lacks reads as 0.
    static Value getCoinOfToolNum(int sceneIndex, int toolIndex);
    static Value getGemOfToolNum(int sceneIndex, int toolIndex);
    /// The tools that the row pays for: up to the last that pays coins. 0 without the row.
    static int countPaidTools(const std::string& rowKey);

    // Making a scene (CustomLevelLayer.cpp)

    /// The body of a first scene's `create`.
    template <class FirstScene>
    static FirstScene* createAsync(int model) {
        auto* scene = makeRef<FirstScene>();
        return scene->initAsync(model) ? scene : nullptr;
    }

    CustomLevelLayer();
    ~CustomLevelLayer() override;
    using BaseGameLayer::initAsync;
    using BaseGameLayer::initWithUI;
    /// Shows the loading picture until what `loadResourcesAsync` asked for is in, then calls
    /// `init`; or, when some of it could not be read, goes back to the map.
    virtual bool initAsync(int model);
    /// The first thing that a scene's `init` does.
    virtual bool initWithUI(const std::string& path);
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    virtual void loadResourcesAsync();
    virtual void addImageAsync(const std::string& path, std::function<void(Texture*)> loaded = {});
    /// The picture "`stem`.png", and then the frames of "`stem`.plist".
    void addSheetAsync(const std::string& stem);
    /// Loads the next scene's large pictures in the background, once this one has settled, and
    /// again as it finishes, in case this scene has needed their room meanwhile.
    void prefetch(std::vector<std::string> pictures);
    /// A `loaded` of the caller's own must call `loadAmartureFileEnd`. It is dropped with `target`.
    virtual void addArmatureFileInfoAsync(const std::string& path, Ref* target = nullptr,
                                          std::function<void(float progress)> loaded = {});
    virtual void loadImageEnd() { --_pendingLoads; }
    virtual void loadAmartureFileEnd(float /*progress*/) { --_pendingLoads; }
    virtual bool isLoadEnd() const { return _pendingLoads < 1; }

    virtual int getSceneIndex() const = 0;
    virtual int getToolsNumber() const { return static_cast<int>(_wzTools.size()); }
    virtual bool isLastScene() const { return false; }
    virtual bool isAllSceneFinish() const { return false; }
    /// The patient, 1 to 4. It is 0 in a later scene that has not set it.
    int getModel() const { return _model; }

    void add2ToolsLayer(Node* node, int z = 0, int tag = 0);
    /// Removes the child of that name; an empty name removes all.
    void resetToolsLayer(const std::string& name = "");
    Layer* getToolsLayer() const { return _toolsLayer; }
    /// Nests a later scene in this one.
    void addNewScene(Node* scene);

    virtual void sendExitEvent();
    virtual void sendFinishEvent();
    virtual void applicationDidEnterBackground(const Value&);
    virtual void applicationWillEnterForeground(const Value&);

    // Tools (LevelTools.cpp)

    /// Appends the tool to the scene's order. The first pulses; one with a price that has not been
    /// bought is locked. The tool in turn pulses again whenever it has come home with work left to
    /// do, and an arrow points at it for as long as it is locked.
    void initToolDelegate(WzTool* tool, int index);
    void initToolDelegate(SpaTool* tool, int index);
    const std::vector<Ptr<WzTool>>& getWzTools() const { return _wzTools; }
    const std::vector<Ptr<SpaTool>>& getSpaTools() const { return _spaTools; }
    WzTool* getToolByName(const std::string& name) const;
    /// Of the lit tool. It stays on a finished tool while the next one waits to be bought.
    int getCurrentToolIndex() const { return _currentToolIndex; }
    /// The tray tool at that index, or null.
    WzTool* getCurrentTool() const;
    int getToolsDoneCount() const { return _toolsDoneCount; }
    void setToolsDoneCount(int count) { _toolsDoneCount = count; }
    /// Whether the scene can't go on until this tool is bought.
    bool isWaitingFor(const TreatmentTool* tool) const;
    void clearTool();
    void clearSpaTool();

    /// A press stops the pulse and points at the tool's targets. A release takes the arrows away
    /// and stops the tool's actions and the loop sound.
    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolUp(WzTool* tool, Vec2 point) override;
    void onToolMove(WzTool*, Vec2 /*previous*/, Vec2 /*current*/) override {}
    void onToolEnterRect(WzTool*, const std::string& /*rect*/, Vec2) override {}
    void onToolMoveInRect(WzTool*, const std::string& /*rect*/, Vec2) override {}
    void onToolLeaveRect(WzTool*, const std::string& /*rect*/, Vec2) override {}
    virtual void onToolLocked(Tool* tool);

    virtual void onSpaToolDown(SpaTool* tool, Vec2 point);
    virtual void onSpaToolUp(SpaTool* tool, Vec2 point);
    virtual void onSpaToolMove(SpaTool*, Vec2 /*previous*/, Vec2 /*current*/) {}
    virtual void onSpaToolEnterRect(SpaTool*, const std::string& /*rect*/, Vec2) {}
    virtual void onSpaToolMoveInRect(SpaTool*, const std::string& /*rect*/, Vec2) {}
    virtual void onSpaToolLeaveRect(SpaTool*, const std::string& /*rect*/, Vec2) {}
    virtual void onSpaToolLocked(SpaTool* tool);
    /// Where a finger can take up again what it let go at that point of the world: the point
    /// itself, or else the nearest one that lies clear of the HUD and of the window's edges.
    Vec2 getNearestReach(Vec2 point) const;

    /// All four answer false, and change nothing, while the tool has a target rectangle left.
    /// `image` is a check mark for the tool's corner, or empty. `next` lights the next tool.
    virtual bool setToolDone(WzTool* tool);
    virtual bool setToolDone(SpaTool* tool, const std::string& image, bool isFrameName);
    virtual bool setToolDoneWithoutImage(WzTool* tool, bool next);
    virtual bool setToolDoneWithoutImage(SpaTool* tool, bool next);
    /// Lights the next tool, or waits for it to be bought.
    void switchTool();
    /// With `showUseImage` the tool's dark picture gives way to that of its use image.
    void switchSpaTool(bool showUseImage);
    virtual void skipCurrentTool();

    // Hint arrows (LevelTools.cpp). Fading.h has what rubbing steps need.

    /// Null without the arrow's frame.
    Sprite* showIndicator(Vec2 point, Direction direction, const std::string& name = "");
    void showIndicator(const Rect& target, const std::string& name = "");
    /// Beside each of its targets.
    void showIndicator(SpaTool* tool);
    /// Above the tool itself, under the tool's name.
    void showIndicator(WzTool* tool);
    void showIndicator(const std::string& toolName);
    /// Removes the arrow of that name; an empty name removes all.
    void dismissIndicator(const std::string& name = "");
    HintLayer* getIndicatorLayer() const { return _indicatorLayer; }

    // Buying and unlocking (LevelUnlocking.cpp)

    void popUpUnlockItemLayer(SpaTool* tool);
    void popUpUnlockItemLayer(WzTool* tool);
    /// Unlocks every tool of this one's type, for use at its turn. `next` tells whether the scene
    /// was waiting for it when the popup opened; it goes on if it is waiting now.
    ///
    /// The coin popup of an item calls `unlockTool` with null; scenes with items override it.
    virtual void unlockTool(SpaTool* tool, bool next);
    virtual void unlockWzTool(WzTool* tool, bool next);
    /// Shows an advertisement. When it has been watched, `unlockPopTool` gets the item's number.
    void watchAdsToUnlcok(ADS_TYPE type, int itemId);
    virtual void unlockPopTool(const Value& /*itemId*/) {}
    void endAdsFlow();
    void watchAdsTips(const std::string& text);

    // The HUD (LevelHud.cpp)

    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void uiCheckboxCallback(CheckBox*, CheckBoxEventType) override {}
    /// Shows the saved coins and gems.
    void refreshUI();
    void refreshMyUI(const Value&) { refreshUI(); }
    /// Leads to the mini-games for gems, and otherwise opens the coin shop.
    void addShopLayer(bool gems);
    /// The skip question, for a scene that words it and acts on it in its own way.
    void askToSkip(const std::string& question, std::function<void()> onYes);
    void playGotGemAniamtion();

    // The end of a scene (LevelEnding.cpp)

    /// Opens the reward popup after the delay, or later when another popup is open then.
    virtual void setGameFinish(bool skipped, float delay);
    /// Whether the treatment came to its end, rather than being skipped.
    bool isGameFinish() const { return _gameFinished; }
    virtual void skip();
    /// Whether `skip` has come.
    bool hasHandedOver() const { return _handedOver; }
    void finishGame() override;
    virtual void gameOver() {}

    bool pauseGame() override { return true; }
    bool resumeGame() override { return true; }
    int getLevelScore() override { return 0; }
    int getLevelEvaluation() override { return 0; }
    bool isGameSuccess() override { return true; }

    // The ways out (LevelExits.cpp)

    virtual void leaveForMap();

protected:
    virtual void pushMiniGames();
    /// Null when it can't be made.
    virtual Node* createCoinShop(std::function<void()> onTooFewGems,
                                 std::function<void()> onExchanged);

    static int s_currentLevelIndex;
    static int s_currentModelIndex;

    int _model = 0;
    /// For the scenes that keep the name of their patient's skeleton here.
    std::string _bodyAnimationName;

private:
    using Creator = CustomLevelLayer* (*)(int model);
    static const std::array<Creator, LEVEL_COUNT> s_levelCreators;

    static void readLevelTable();
    void observeNotifications();
    void prefetchNextScene();

    TreatmentTool* getToolInTurn() const;
    void remindOfToolInTurn();
    void pointAtLock(const TreatmentTool& tool);
    void enrol(TreatmentTool* tool, int index, int lockZ);
    template <class Kind>
    Kind* advance(const std::vector<Ptr<Kind>>& tools);
    void putDown(TreatmentTool* tool);
    void keepInReach(SpaTool* tool);
    void countDone(TreatmentTool* tool);
    void wiggleAchievementIcon();
    template <class Popup, class Kind>
    void offerTool(Kind* tool);

    void askToLeave();
    void skipFromHud();
    void openCoinShop();

    std::vector<CustomLevelLayer*> getScenesOfLevel();
    void hideEarlierHuds();
    bool isCovered() const;
    void showRewardWhenUncovered();
    void onRewardClosed();

    Weak<Sprite> _loadingPicture;
    int _pendingLoads = 0;
    /// Pictures and skeletons that could not be read while loading.
    int _failedLoads = 0;
    std::vector<std::string> _nextScenePictures;
    Ptr<Layer> _toolsLayer;
    Ptr<HintLayer> _indicatorLayer;
    Ptr<RewardedVideoFlow> _videoFlow;
    int _sceneIndex = 0;

    std::vector<Ptr<SpaTool>> _spaTools;
    std::vector<Ptr<WzTool>> _wzTools;
    int _currentToolIndex = 0;
    int _toolsDoneCount = 0;
    Weak<TreatmentTool> _nextToolLocked;  ///< The tool whose turn it would be if it were bought.
    bool _unlockPopupOpen = false;

    bool _finishStarted = false;
    bool _rewardShown = false;
    bool _endedUnderReward = false;  ///< The last step ended under the reward popup of a skip.
    bool _handedOver = false;
};
