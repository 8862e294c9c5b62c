#pragma once

#include <string>
#include <vector>

#include "Classes/framework/CustomLevelLayer.h"
#include "tests/support/GameTest.h"

enum class ToolKind { Tray, SelfContained };

/// A scene of three tools. Each is done a while after it has been carried onto the one target. It
/// records the ways out instead of taking them.
class PracticeScene : public CustomLevelLayer {
public:
    static constexpr int SCENE_INDEX = 8;
    static constexpr int TOOL_COUNT = 3;
    static constexpr Rect TARGET{{270, 550}, {100, 100}};

    /// Makes the first level the current one, whatever an earlier test has played.
    static void forgetLevel() { s_currentLevelIndex = 0; }
    static void choosePatient(int model) { s_currentModelIndex = model; }

    bool init() override;
    int getSceneIndex() const override { return SCENE_INDEX; }
    int getToolsNumber() const override { return toolsNumber; }
    void loadResourcesAsync() override;

    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void onSpaToolEnterRect(SpaTool* tool, const std::string& rect, Vec2) override;
    void unlockTool(SpaTool* tool, bool next) override;
    void unlockPopTool(const Value& itemId) override { wonItems.push_back(itemId.asInt()); }
    void skip() override;

    void leaveForMap() override { waysOut.emplace_back("map"); }
    void pushMiniGames() override { waysOut.emplace_back("mini-games"); }

    ToolKind kind = ToolKind::Tray;
    int toolsNumber = TOOL_COUNT;
    float stepSeconds = 0.1f;

    std::vector<Ptr<TreatmentTool>> tools;
    std::vector<std::string> waysOut;
    std::vector<int> wonItems;
    int boughtItems = 0;
    int handOvers = 0;

private:
    void addTray();
    void addSelfContainedTools();
    template <class Kind>
    void treat(Kind* tool, const std::string& rect);
};

/// The real assets, and the pictures and table of a `PracticeScene`, whose tools pay 10, 20 and 40.
class LevelFixture : public GameTest {
protected:
    static constexpr int FULL_REWARD = 70;

    LevelFixture();
    ~LevelFixture() override;

    /// Runs a new scene, as a level's first, until it is ready.
    void start(ToolKind kind = ToolKind::Tray, std::vector<int> prices = {0, 0, 0});
    /// Adds a later scene above.
    PracticeScene* stackScene();

    /// Carries the tool onto the target, and waits for a step of the usual length.
    void use(int tool);
    void useAll();
    /// Taps where the topmost visible widget of that name is, whatever lies over it.
    void tapButton(const std::string& name);
    void skipFromHud();
    /// Waits until the reward popup has counted its coins, and answers what it shows.
    std::string waitForReward();

    /// The topmost visible one, or null.
    template <class T = Node>
    static T* shown(const std::string& name = "") {
        T* topmost = nullptr;
        scene()->find([&](Node& node) {
            auto* typed = dynamic_cast<T*>(&node);
            if (typed && node.isShown() && (name.empty() || node.getName() == name))
                topmost = typed;
            return false;
        });
        return topmost;
    }
    static std::string textOf(const std::string& name);
    bool isLit(int tool) const;
    int countSounds(const std::string& name) const;

    Weak<PracticeScene> level;
};
