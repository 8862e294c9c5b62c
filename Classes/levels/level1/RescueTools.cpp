/*
 * Supplies the helpers that build the rescue scenes' tray and tools and change them during play. A
 * tool starts disabled as a child of the tray, has its pictures swapped by frame name, and can be
 * taken from the hand or stripped of its target.
 */
#include "Classes/levels/level1/RescueTools.h"

#include "Classes/AdapterScreen.h"
#include "Classes/VisibleRect.h"
#include "engine/skeleton/Armature.h"

namespace rescue {
namespace {

constexpr int TRAY_Z = 100;

}  // namespace

std::string bodyName(int model) {
    return format("level1_Body_%d", model);
}

std::string frame(const std::string& picture) {
    return "level1/" + picture + ".png";
}

Vec2 inWorld(Vec2 designPoint) {
    return _G_GetPosition(designPoint.x, designPoint.y);
}

void setBoneOpacity(Armature* skeleton, const std::string& bone, int opacity) {
    if (!skeleton) return;
    if (Bone* found = skeleton->getBone(bone)) found->setOpacity(opacity);
}

void standTray(Sprite* tray, float y) {
    tray->setAnchorPoint(anchor::BOTTOM);
    // The x comes from the visible window and not from the design area, so the tray stays centred
    // at other window widths.
    tray->setPosition(VisibleRect::center().x, y);
}

Sprite* addTray(CustomLevelLayer& scene) {
    auto* tray = Sprite::create("Levels/plant.png");
    if (!tray) return nullptr;
    standTray(tray, 0);
    scene.addToContentLayer(tray, TRAY_Z);
    return tray;
}

SpaTool* addTool(Sprite* tray, const ToolLook& look) {
    auto* tool = SpaTool::createWithSpriteFrameName(frame(look.resting), "", frame(look.inUse));
    if (!tool) return nullptr;
    tool->setName(look.name);
    tool->setPosition(look.position);
    tool->setEnable(false);
    tray->addChild(tool, look.z);
    return tool;
}

void showInTray(SpaTool* tool, const std::string& picture) {
    if (tool) tool->getDefaultImg()->setSpriteFrame(frame(picture));
}

void showInHand(SpaTool* tool, const std::string& picture) {
    if (tool) tool->getUseImg()->setSpriteFrame(frame(picture));
}

void steady(SpaTool* tool) {
    if (!tool) return;
    Sprite* inHand = tool->getUseImg();
    // Read the world position first: ending the pulse and resetting the scale both move the
    // picture. At scale 1.2 a picture 10 units from the tool's anchor stands 12 away, and
    // afterwards its own offset is 12.
    const Vec2 finger = tool->convertToWorldSpace(inHand->getPosition());
    tool->stopActionByTag(CustomLevelLayer::PULSE_TAG);
    tool->setScale(1);
    inHand->setPosition(tool->convertToNodeSpace(finger));
}

void takeFromHand(SpaTool* tool) {
    if (!tool) return;
    tool->setEnable(false);
    tool->setDoEnded(false);
    tool->setDoMoved(false);
}

void removeTarget(SpaTool* tool) {
    if (tool) tool->removeBoneRect(tool->getBoneName());
}

}  // namespace rescue
