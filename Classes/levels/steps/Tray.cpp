/*
 * Sets up a level's tray: the pan, the page of tools read from a table, and the link between each
 * tool and its target. Tools and targets are paired by index, so their order in the table and in
 * the list must match. `checkCounts` only logs a mismatch, and the tray is built all the same.
 */
#include "Classes/levels/steps/Tray.h"

#include "Classes/VisibleRect.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"

namespace steps {
namespace {

constexpr int MANAGER_Z = 1;
constexpr int TOOLS_Z = 100;
constexpr float TOOLS_Y = 170;

void standInMiddle(CustomLevelLayer& scene, Node* node, float y, int z) {
    if (!node) return;
    node->setAnchorPoint(anchor::BOTTOM);
    node->setPosition(VisibleRect::center().x, y);
    scene.addToContentLayer(node, z);
}

/// The scene, its tool table, the targets it gives and the level table must agree on the number of
/// tools, or some tool would be left out, go unpaid or be waited for in vain.
void checkCounts(const CustomLevelLayer& scene, const std::string& table, std::ptrdiff_t rows,
                 const std::vector<Target>& targets) {
    const std::string key = CustomLevelLayer::getRowKey(scene.getSceneIndex());
    const int paid = CustomLevelLayer::countPaidTools(key);
    // An empty target list stands for all tools, so it counts as a match for any number of rows.
    const auto targeted = targets.empty() ? rows : std::ssize(targets);
    if (scene.getToolsNumber() == rows && targeted == rows && paid == rows) return;
    logError("%s: %td tools, but the scene counts %d, has %td targets, and %s pays for %d",
             table.c_str(), rows, scene.getToolsNumber(), targeted, key.c_str(), paid);
}

}  // namespace

// A default target binds nothing, yet it still holds its place in the list, so its tool is
// enrolled.
void Target::bind(WzTool& tool) const {
    if (_armature) tool.bindArmature(_armature);
    if (_node) tool.bindNode(_node);
}

void buildTray(CustomLevelLayer& scene, const Tray& tray, const std::vector<Target>& targets) {
    if (const auto& pan = tray.pan) {
        standInMiddle(scene, Sprite::createWithSpriteFrameName("pan.png"), pan->y, pan->z);
    }
    // The manager is shared by all scenes, so it is cleared before this scene registers with it.
    ToolManager::getInstance()->clear(true);
    ToolManager::getInstance()->registerManager(&scene, MANAGER_Z);

    auto* pages = ToolPageControl::create(tray.table, tray.pageHeight, {tray.startX, 0}, tray.gap);
    if (!pages) return;
    standInMiddle(scene, pages, TOOLS_Y, TOOLS_Z);

    const auto& tools = pages->getTools();
    checkCounts(scene, tray.table, std::ssize(tools), targets);
    for (int i = 0; i < std::ssize(tools); ++i) {
        if (i < std::ssize(targets)) targets[i].bind(*tools[i]);
        // With five tools and three targets, tools 0 to 2 are bound and enrolled, and tools 3 and
        // 4 are only shown. Targets beyond the last tool are ignored.
        if (i < std::ssize(targets) || targets.empty()) scene.initToolDelegate(tools[i].get(), i);
    }
}

float leftOfCenter(float distance) {
    return VisibleRect::center().x - distance;
}

void lowerLockBadge(CustomLevelLayer& scene, size_t toolIndex, float distance) {
    if (toolIndex >= scene.getWzTools().size()) return;
    Node* badge = scene.getWzTools()[toolIndex]->getChildByTag(CustomLevelLayer::LOCK_TAG);
    // The shift is relative to where the badge is now, so a second call lowers it again.
    if (badge) badge->setPositionY(badge->getPositionY() - distance);
}

}  // namespace steps
