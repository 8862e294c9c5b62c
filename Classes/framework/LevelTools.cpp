// CustomLevelLayer: the order of the tools, and the hints that go with them.

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/framework/Reach.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/particles/ParticleSystem.h"

namespace {

constexpr char DONE_SOUND[] = "Sounds/Public/done.mp3";
constexpr char CHECK_MARK_NAME[] = "CustomLevelLayer_ToolDone";
/// Where badges and particles lie among the children of a tool of either kind.
constexpr int OVER_WZ_TOOL_Z = 40;
constexpr int OVER_SPA_TOOL_Z = 0;

constexpr char REMINDER_TIMER[] = "CustomLevelLayer::remindOfToolInTurn";
constexpr float REMINDER_SECONDS = 0.1f;
constexpr Vec2 ARROW_OVER_TOOL{0, 35};
/// How far from the window's edges, and from the HUD, a finger takes up a tool with ease.
constexpr float FROM_EDGE = 60;
constexpr float FROM_HUD = 20;

// A pulse that is stopped halfway leaves the tool enlarged, so the scale is put back to 1, the
// size at which tools rest.
void stopPulse(Node* tool) {
    tool->stopActionByTag(CustomLevelLayer::PULSE_TAG);
    tool->setScale(1);
}

// The old pulse has to go first: scaleBy works from the present size, so a second one on top would
// start from an enlarged tool.
void pulse(Node* tool) {
    stopPulse(tool);
    tool->runAction(act::forever(act::thereAndBack(act::scaleBy(0.3f, 1.2f))),
                    CustomLevelLayer::PULSE_TAG);
}

void sparkle(Node* node, const std::string& file, int z) {
    auto* particles = ParticleSystem::create(file);
    if (!particles) return;
    particles->setName("particle_animation");
    particles->setPosition(_G_GetCenterOfNode(node));
    node->addChild(particles, z);
}

void lightUp(TreatmentTool* tool, int particlesZ) {
    tool->setEnable(true);
    playSound(DONE_SOUND);
    sparkle(tool, "Levels/particles/tool.plist", particlesZ);
    pulse(tool);
}

// The tag is how pointAtLock finds the badge to rattle it, and how the unlocking finds it to take
// it away.
void hangLockBadge(Node* tool, int z) {
    auto* badge = Sprite::createWithSpriteFrameName("lock.png");
    if (!badge) return;
    const Size size = tool->getContentSize();
    badge->setAnchorPoint(anchor::TOP);
    badge->setPosition(size.width / 2, size.height);
    tool->addChild(badge, z, CustomLevelLayer::LOCK_TAG);
}

// The reminder timer calls this again and again, so a badge that is already moving is left alone.
// The anchor is at its top, which makes it swing as if from a nail. One round takes five swings of
// 0.12 seconds and a rest of 0.6, together 1.2 seconds.
void rattle(Node* badge) {
    if (!badge || badge->countRunningActions() > 0) return;
    const auto swingTo = [](float degrees) {
        return act::rotateTo(0.12f, degrees).eased(Ease::SineInOut);
    };
    badge->runAction(act::forever(act::sequence(swingTo(18), swingTo(-18), swingTo(10),
                                                swingTo(-10), swingTo(0), act::delay(0.6f))));
}

// An empty image means that no mark is wanted, as when setToolDoneWithoutImage finishes a spa
// tool. The name keeps a tool from getting a second mark.
void addCheckMark(Node* tool, const std::string& image, bool isFrameName) {
    if (image.empty() || tool->getChildByName(CHECK_MARK_NAME)) return;
    auto* mark = isFrameName ? Sprite::createWithSpriteFrameName(image) : Sprite::create(image);
    if (!mark) return;
    mark->setName(CHECK_MARK_NAME);
    mark->setAnchorPoint(anchor::BOTTOM_RIGHT);
    mark->setPosition(tool->getContentSize().width, 0);
    tool->addChild(mark);
}

template <class Kind>
void removeAll(std::vector<Ptr<Kind>>& tools) {
    // The exchange empties the member before the first tool is removed, so whatever runs during a
    // removal finds an empty list and not a half-cleared one.
    for (const auto& tool : std::exchange(tools, {})) tool->removeFromParent();
}

}  // namespace

void CustomLevelLayer::initToolDelegate(WzTool* tool, int index) {
    if (!tool) return;
    // Only the first tool pulses from the start, so this test must come before the tool joins the
    // list.
    if (_wzTools.empty()) pulse(tool);
    _wzTools.emplace_back(tool);
    tool->lockedCallback = [this, tool](TreatmentTool*) { onToolLocked(tool); };
    enrol(tool, index, OVER_WZ_TOOL_Z);
}

void CustomLevelLayer::initToolDelegate(SpaTool* tool, int index) {
    if (!tool) return;
    tool->downCallback = std::bind_front(&CustomLevelLayer::onSpaToolDown, this);
    tool->upCallback = std::bind_front(&CustomLevelLayer::onSpaToolUp, this);
    tool->moveCallback = std::bind_front(&CustomLevelLayer::onSpaToolMove, this);
    tool->enterCallback = std::bind_front(&CustomLevelLayer::onSpaToolEnterRect, this);
    tool->moveInCallback = std::bind_front(&CustomLevelLayer::onSpaToolMoveInRect, this);
    tool->leaveCallback = std::bind_front(&CustomLevelLayer::onSpaToolLeaveRect, this);
    tool->lockedCallback = [this, tool](TreatmentTool*) { onSpaToolLocked(tool); };
    tool->letGoCallback = [this](SpaTool* held) { keepInReach(held); };

    if (_spaTools.empty()) pulse(tool);
    _spaTools.emplace_back(tool);
    enrol(tool, index, OVER_SPA_TOOL_Z);
}

// A tool starts out locked only if it costs gems and has no saved mark for its level, scene and
// index. The timer is set before the early returns, because free and already marked tools need the
// reminder too.
void CustomLevelLayer::enrol(TreatmentTool* tool, int index, int lockZ) {
    const int price = getGemOfToolNum(_sceneIndex, index).asInt();
    tool->setToolTypeIdx(index);
    tool->setGemNum(price);
    schedule(REMINDER_TIMER, REMINDER_SECONDS, [this](float) { remindOfToolInTurn(); });
    if (price <= 0) return;
    if (saved::isMarked(saved::toolKey(getCurrentLevelIndex(), _sceneIndex, index))) return;
    hangLockBadge(tool, lockZ);
    tool->lockTool();
}

// A locked tool that is next comes first, because _currentToolIndex still stands on the finished
// one until the lock is off. Spa tools go before tray tools, and past the end of both lists the
// answer is null.
TreatmentTool* CustomLevelLayer::getToolInTurn() const {
    if (_nextToolLocked) return _nextToolLocked;
    if (_currentToolIndex < std::ssize(_spaTools)) return _spaTools[_currentToolIndex];
    return getCurrentTool();
}

/// A timer looks after this, because effects and scenes end pulses and arrows in many ways, and a
/// mere tap never reaches the scene.
void CustomLevelLayer::remindOfToolInTurn() {
    TreatmentTool* tool = getToolInTurn();
    if (!tool || !tool->isShown()) return;
    if (tool->isToolLocked()) return pointAtLock(*tool);
    // A tool that already pulses must be left alone: pulse starts over from scale 1, and at ten
    // calls a second the tool would hardly grow.
    if (tool->isAtRest() && !tool->hasUsedUpTargets() && !tool->isRunningAction(PULSE_TAG)) {
        pulse(tool);
    }
}

void CustomLevelLayer::pointAtLock(const TreatmentTool& tool) {
    rattle(tool.getChildByTag(LOCK_TAG));
    // The name keeps the arrow single, however often the timer calls. If dismissIndicator sweeps
    // it away while the tool is still locked and in turn, the next tick puts it back.
    if (_indicatorLayer->getChildByName(LOCK_ARROW)) return;
    _indicatorLayer->pointDownAt(tool.getWorldBox().at(anchor::TOP) + ARROW_OVER_TOOL, LOCK_ARROW);
}

WzTool* CustomLevelLayer::getToolByName(const std::string& name) const {
    const auto found = std::ranges::find(_wzTools, name, &Node::getName);
    return found == _wzTools.end() ? nullptr : found->get();
}

// Null once the last tool is done, for advance then lets the index run on to the size of the list.
WzTool* CustomLevelLayer::getCurrentTool() const {
    return _currentToolIndex < std::ssize(_wzTools) ? _wzTools[_currentToolIndex].get() : nullptr;
}

// Both kinds of tool share the index, so clearing one kind also sets the other's turn back to the
// first tool.
void CustomLevelLayer::clearTool() {
    removeAll(_wzTools);
    _currentToolIndex = 0;
}

void CustomLevelLayer::clearSpaTool() {
    removeAll(_spaTools);
    _currentToolIndex = 0;
}

void CustomLevelLayer::onToolDown(WzTool* tool, Vec2) {
    stopPulse(tool);
    for (const auto& [name, rect] : tool->getRects()) showIndicator(rect);
}

void CustomLevelLayer::onSpaToolDown(SpaTool* tool, Vec2) {
    tool->stopActionByTag(PULSE_TAG);
    // Each arrow carries its target's name, so that dismissIndicator can take away a single one
    // when its target is dealt with.
    for (const auto& [name, rect] : tool->getRects()) showIndicator(rect, name);
}

void CustomLevelLayer::onToolUp(WzTool* tool, Vec2) {
    putDown(tool);
}

void CustomLevelLayer::onSpaToolUp(SpaTool* tool, Vec2) {
    putDown(tool);
}

// This stops the pulse along with everything else that runs on the tool. If it is still the tool
// in turn, remindOfToolInTurn starts the pulse again once it is at rest.
void CustomLevelLayer::putDown(TreatmentTool* tool) {
    tool->stopAllActions();
    dismissIndicator();
    AudioHelper::getInstance()->stopLoopSound();
}

/// A tool that stays where it is let go must not be lost under the HUD or beyond the window's
/// edge, for then no finger could take it up again.
void CustomLevelLayer::keepInReach(SpaTool* tool) {
    // The picture in the hand is what moves, within the tool's own space. Window and HUD are
    // measured in the world, so the point is converted there, and back only if it has to change.
    Sprite* inHand = tool->getUseImg();
    const Vec2 grip = tool->convertToWorldSpace(inHand->getPosition());
    const Vec2 reach = getNearestReach(grip);
    if (reach != grip) inHand->setPosition(tool->convertToNodeSpace(reach));
}

// The allowed area is the window drawn in by 60 on each side: a window of 960 by 640 at the origin
// leaves x from 60 to 900 and y from 60 to 580. Each HUD part grows by 20 all round, so a box of
// 80 by 80 blocks 120 by 120. Hidden and empty parts block nothing.
Vec2 CustomLevelLayer::getNearestReach(Vec2 point) const {
    const Rect window = VisibleRect::getVisibleRect();
    const Rect area{window.origin + Vec2(FROM_EDGE, FROM_EDGE),
                    {window.size.width - 2 * FROM_EDGE, window.size.height - 2 * FROM_EDGE}};
    std::vector<Rect> hud;
    if (_uiRoot && _uiRoot->isShown()) {
        for (const Node* part : _uiRoot->getChildren()) {
            const Rect box = part->getWorldBox();
            if (!part->isVisible() || box.isEmpty()) continue;
            hud.push_back({box.origin - Vec2(FROM_HUD, FROM_HUD),
                           {box.size.width + 2 * FROM_HUD, box.size.height + 2 * FROM_HUD}});
        }
    }
    return reach::nearestFreePoint(point, area, hud);
}

// False means that nothing was changed: there is no tool, the level has been handed over, or the
// tool still has targets. Callers may therefore ask after each target and go on only when the
// answer is true.
bool CustomLevelLayer::setToolDone(WzTool* tool) {
    if (!tool || _handedOver || tool->getBoneRectCount() > 0) return false;
    tool->setEnable(false);
    ToolManager::getInstance()->toolExitUse();
    countDone(tool);
    return true;
}

// Follows the same rule as for tray tools, but also plays the sound, hangs the mark and restores
// the tool. It doesn't pass the turn on; that takes a call to switchSpaTool.
bool CustomLevelLayer::setToolDone(SpaTool* tool, const std::string& image, bool isFrameName) {
    if (!tool || _handedOver || tool->getBoneRectCount() > 0) return false;
    playSound(DONE_SOUND);
    addCheckMark(tool, image, isFrameName);
    tool->setEnable(false);
    tool->restoreTool();
    countDone(tool);
    return true;
}

// Only the count of finished tools goes up here. The index of the turn is left to advance, because
// the next tool may be locked.
void CustomLevelLayer::countDone(TreatmentTool* tool) {
    stopPulse(tool);
    dismissIndicator();
    ++_toolsDoneCount;
}

// With `next` false the tool is finished but the turn stays with it, until a later call to
// switchTool.
bool CustomLevelLayer::setToolDoneWithoutImage(WzTool* tool, bool next) {
    if (!setToolDone(tool)) return false;
    if (next) switchTool();
    wiggleAchievementIcon();
    return true;
}

bool CustomLevelLayer::setToolDoneWithoutImage(SpaTool* tool, bool next) {
    if (!setToolDone(tool, "", true)) return false;
    if (next) switchSpaTool(true);
    wiggleAchievementIcon();
    return true;
}

void CustomLevelLayer::wiggleAchievementIcon() {
    auto* icon = findUIChildByName("icon_achievement");
    if (!icon) return;
    // The turns of -15, 15, 15 and -15 degrees add up to zero, so the icon ends as upright as it
    // began.
    const Action left = act::rotateBy(0.1f, -15);
    const Action right = left.reversed();
    icon->runAction(act::sequence(left, right, right, left));
    sparkle(icon, "Levels/particles/list.plist", 0);
}

/// Answers the tool whose turn has come; null after the last, or when the next one is locked.
template <class Kind>
Kind* CustomLevelLayer::advance(const std::vector<Ptr<Kind>>& tools) {
    const int next = _currentToolIndex + 1;
    Kind* tool = next < std::ssize(tools) ? tools[next].get() : nullptr;
    // Before a locked tool the index stays put, so the same call can be made again after the
    // unlocking. With index 1 and tool 2 locked, it stays 1 and the answer is null; once the lock
    // is off, the next call clears _nextToolLocked, moves the index to 2 and answers that tool.
    _nextToolLocked = tool && tool->isToolLocked() ? tool : nullptr;
    if (_nextToolLocked) return nullptr;
    _currentToolIndex = next;
    return tool;
}

void CustomLevelLayer::switchTool() {
    WzTool* tool = advance(_wzTools);
    // Only an enabled tray tool hears the touch that leads to buying it.
    if (_nextToolLocked) _nextToolLocked->setEnable(true);
    if (!tool) return;
    // From its turn on, the tool rests with the selected picture, which sets it apart from those
    // still to come.
    tool->getDefaultImg()->setSpriteFrame(tool->getSelectImg()->getSpriteFrame());
    lightUp(tool, OVER_WZ_TOOL_Z);
}

// Unlike in the tray, a locked spa tool isn't enabled here. With `showUseImage` false the tool
// keeps its resting picture when its turn comes.
void CustomLevelLayer::switchSpaTool(bool showUseImage) {
    SpaTool* tool = advance(_spaTools);
    if (!tool) return;
    if (showUseImage) tool->getDefaultImg()->setSpriteFrame(tool->getUseImg()->getSpriteFrame());
    lightUp(tool, OVER_SPA_TOOL_Z);
}

// The turn moves on, but _toolsDoneCount does not go up, so a skipped tool doesn't count as
// finished.
void CustomLevelLayer::skipCurrentTool() {
    WzTool* tool = getCurrentTool();
    if (!tool) return;
    tool->setEnable(false);
    stopPulse(tool);
    switchTool();
}

Sprite* CustomLevelLayer::showIndicator(Vec2 point, Direction direction, const std::string& name) {
    return _indicatorLayer ? _indicatorLayer->pointAt(point, direction, name) : nullptr;
}

void CustomLevelLayer::showIndicator(const Rect& target, const std::string& name) {
    if (_indicatorLayer) _indicatorLayer->pointAt(target, name);
}

void CustomLevelLayer::showIndicator(SpaTool* tool) {
    for (const auto& [name, rect] : tool->getRects()) showIndicator(rect);
}

void CustomLevelLayer::showIndicator(WzTool* tool) {
    // Half the height above the centre is the middle of the top edge: for a tool 80 high, 40 up.
    // The arrow bears the tool's name, so it can be dismissed alone.
    const Vec2 center = tool->convertToWorldSpace(_G_GetCenterOfNode(tool));
    showIndicator(center + Vec2(0, tool->getContentSize().height / 2), Direction::Down,
                  tool->getName());
}

void CustomLevelLayer::showIndicator(const std::string& toolName) {
    if (WzTool* tool = getToolByName(toolName)) showIndicator(tool);
}

// An empty name clears all arrows, the one over a lock included.
void CustomLevelLayer::dismissIndicator(const std::string& name) {
    if (!_indicatorLayer) return;
    name.empty() ? _indicatorLayer->removeAllChildren() : _indicatorLayer->removeChildByName(name);
}
