/*
 * Builds a practice level of three tools, of either kind, and plays it through touches for the
 * tests that derive from the fixture. The constructor writes the tool table and the pictures and
 * links the real assets beside them; `start` then makes the scene, fills in its row of rewards and
 * prices, and runs frames until its UI exists. A tool that reaches the target is done after
 * `stepSeconds`, and the last one also finishes the game. The tests read the outcome from the
 * scene's lists and counters, and from the widgets on show.
 */
#include "tests/Classes/framework/LevelFixture.h"

#include <algorithm>
#include <filesystem>

#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/ui/LabelWidget.h"

namespace {

constexpr char TRAY_TABLE[] = "practice.csv";
constexpr char SHEET[] = "practice";
constexpr Size TOOL_SIZE{80, 80};
constexpr double PATIENCE = 8;

std::string trayTable() {
    std::string table =
        "toolName,page,defaultImg,selectImg,useImg,anchorPoint,dragPoint,"
        "responsePoint,logic,defaultEffect,beforeEffect,usingEffect,afterEffect,"
        "clickEffect\r\n";
    for (int tool = 0; tool < PracticeScene::TOOL_COUNT; ++tool) {
        // The points are quoted because each holds a comma of its own, which would otherwise split
        // it into two fields.
        table += format(
            "tool%d,1,dark,lit,lit,\"{0.5,0}\",\"{0.5,0.5}\",\"{0.5,0.5}\",BonesLogic,"
            "Default_1,Before_3,Using_1,After_6,Click_2\r\n",
            tool);
    }
    return table;
}

}  // namespace

void PracticeScene::loadResourcesAsync() {
    CustomLevelLayer::loadResourcesAsync();
    addSheetAsync(SHEET);
}

bool PracticeScene::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    kind == ToolKind::Tray ? addTray() : addSelfContainedTools();
    // Both branches above fill `tools`, so they have to run before this loop.
    for (const auto& tool : tools) tool->addRect("target", TARGET);
    return true;
}

void PracticeScene::addTray() {
    // The manager is shared through `getInstance`, so it is cleared before this scene registers
    // with it.
    ToolManager::getInstance()->clear(true);
    ToolManager::getInstance()->registerManager(this, 1);
    auto* tray = ToolPageControl::create(TRAY_TABLE, 200, {120, 0}, 60);
    tray->setAnchorPoint(anchor::BOTTOM_LEFT);
    tray->setPosition(0, 170);
    addToContentLayer(tray);
    for (int index = 0; WzTool * tool : tray->getTools()) {
        initToolDelegate(tool, index++);
        tools.emplace_back(tool);
    }
}

void PracticeScene::addSelfContainedTools() {
    for (int index = 0; index < TOOL_COUNT; ++index) {
        auto* tool = SpaTool::createWithSpriteFrameName("dark", "", "lit");
        // Indexes 0, 1 and 2 stand at x = 160, 320 and 480, and only the first starts enabled.
        tool->setPosition(160.f * static_cast<float>(index + 1), 200);
        tool->setEnable(index == 0);
        addToContentLayer(tool);
        initToolDelegate(tool, index);
        tools.emplace_back(tool);
    }
}

template <class Kind>
void PracticeScene::treat(Kind* tool, const std::string& rect) {
    // The rectangle goes before the delay, so a second drop during the step finds no target.
    tool->removeBoneRect(rect);
    runAfter(stepSeconds, [this, tool] {
        const bool last = tool->getToolTypeIdx() == TOOL_COUNT - 1;
        // The call stands first in the condition so that it is made for every tool; only for index
        // 2, the last, can the finish follow.
        if (setToolDoneWithoutImage(tool, !last) && last) setGameFinish(false, 0.5f);
    });
}

void PracticeScene::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    treat(tool, rect);
}

void PracticeScene::onSpaToolEnterRect(SpaTool* tool, const std::string& rect, Vec2) {
    treat(tool, rect);
}

void PracticeScene::unlockTool(SpaTool* tool, bool next) {
    // A null tool means that an item was bought, not a tool, and is just counted.
    if (tool) CustomLevelLayer::unlockTool(tool, next);
    else ++boughtItems;
}

void PracticeScene::skip() {
    CustomLevelLayer::skip();
    ++handOvers;
    // The scene's own references go first, as they would keep the tools alive beyond the two calls
    // below.
    tools.clear();
    clearTool();
    clearSpaTool();
}

LevelFixture::LevelFixture() {
    PracticeScene::forgetLevel();
    namespace fs = std::filesystem;
    // Taken before `writeAsset`, after which the asset root is another folder, the one that
    // receives the links. The path is absolute because a relative link would be resolved from the
    // folder it lies in.
    const fs::path realAssets = fs::absolute(Files::getAssetRoot());
    writeAsset(TRAY_TABLE, trayTable());
    for (const auto& entry : fs::directory_iterator(realAssets)) {
        fs::create_symlink(entry.path(), Files::getAssetRoot() / entry.path().filename());
    }

    std::vector<Swatch> frames{{"dark", BLUE, TOOL_SIZE}, {"lit", GREEN, TOOL_SIZE}};
    // The key is `level1_9` here, from the first level and scene index 8, so a frame is called
    // `level1_9/unlock_2.png`, for example.
    const std::string key = CustomLevelLayer::getRowKey(PracticeScene::SCENE_INDEX);
    for (int number = 1; number <= 6; ++number) {
        frames.push_back({format("%s/tools_%d.png", key.c_str(), number), RED});
        frames.push_back({format("%s/unlock_%d.png", key.c_str(), number), RED});
    }
    writeSheet(SHEET, frames);
}

LevelFixture::~LevelFixture() {
    // The table is static, so the practice row would otherwise still be there for a later test in
    // the same process.
    CustomLevelLayer::LEVEL_INFO.clear();
}

void LevelFixture::start(ToolKind kind, std::vector<int> prices) {
    level = CustomLevelLayer::createAsync<PracticeScene>(1);
    // `init` has not run yet at this point, so it still finds the kind and the row set below.
    // `prices` must hold at least three numbers.
    level->kind = kind;
    CustomLevelLayer::LEVEL_INFO[CustomLevelLayer::getRowKey(PracticeScene::SCENE_INDEX)] =
        ValueVector{"10", "20", "40", prices[0], prices[1], prices[2]};
    Director::get().replaceScene(Scene::createWith(level));
    for (int left = 60; left > 0 && !level->getUIRoot(); --left) step();
    ASSERT_TRUE(level->getUIRoot());
}

PracticeScene* LevelFixture::stackScene() {
    auto* next = makeRef<PracticeScene>();
    // `init` picks the tools by the kind, so the kind has to be set first.
    next->kind = ToolKind::SelfContained;
    return next->init() ? add(next) : nullptr;
}

void LevelFixture::use(int tool) {
    drag(level->tools[tool]->getWorldBox().center(), PracticeScene::TARGET.center());
    // Long enough for the default step of 0.1 seconds; a test that raises `stepSeconds` has to
    // wait longer itself.
    wait(0.7);
}

void LevelFixture::useAll() {
    for (int tool = 0; tool < PracticeScene::TOOL_COUNT; ++tool) use(tool);
}

void LevelFixture::tapButton(const std::string& name) {
    SCOPED_TRACE(name);
    tap(shown<Widget>(name));
}

void LevelFixture::skipFromHud() {
    tapButton("btn_skip");
    tapButton("btn_yes");
}

std::string LevelFixture::waitForReward() {
    for (double waited = 0; waited < PATIENCE; waited += 0.1) {
        const Widget* button = shown<Widget>("btn_ok");
        // The button can be on show before it is usable, so both are asked for before the number
        // is read.
        if (button && button->isUsable()) return textOf("number");
        wait(0.1);
    }
    return "no reward";
}

std::string LevelFixture::textOf(const std::string& name) {
    const auto* text = shown<LabelWidget>(name);
    return text ? text->getText() : "(not shown)";
}

bool LevelFixture::isLit(int tool) const {
    return level->tools[tool]->isEnabled() &&
           level->tools[tool]->isRunningAction(CustomLevelLayer::PULSE_TAG);
}

int LevelFixture::countSounds(const std::string& name) const {
    return static_cast<int>(std::ranges::count(sounds, "Sounds/Public/" + name + ".mp3"));
}
