/*
 * Turns one finger's touches into before, using, after and click effects and into calls to the
 * tool's logic. A touch finds a tool and pickUp puts it in `_touchedTool`; a timer or more than
 * ten points of travel starts the use; a release, a cancel or a forced exit goes through letGo
 * before the closing effect. Effects and logics are kept as names whose places the tools store,
 * and RuntimeFactory looks them up when they are needed. The manager must be registered under a
 * node before it takes tools or touches.
 */
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"

#include <algorithm>

#include "Classes/libs/runtimetool/tool_effect/Effect.h"
#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* HOLD_KEY = "ToolManager::executeMoveEffect";
constexpr const char* NO_EFFECT = "none";
constexpr const char* NOT_REGISTERED = "ToolManager 未注册...";

bool hasIndex(const ToolManager::Names& names, int index) {
    return index >= 0 && index < std::ssize(names);
}

}  // namespace

ToolManager* ToolManager::getInstance() {
    static auto* instance = new ToolManager;
    return instance;
}

void ToolManager::initManager() {
    setContentSize(Director::get().getWinSize());
}

void ToolManager::registerManager(Node* owner, int z) {
    if (getParent()) {
        logError("ToolManager 已注册,要重新注册请先调用clear()");
        return;
    }
    cleanup();  // A scene that was freed without clean-up has left its listener here.
    owner->addChild(this, z);
    addTouchListener({.began = [this](const Touch& touch) { return toolTouchBegin(touch); },
                      .moved = [this](const Touch& touch) { toolTouchMove(touch); },
                      .ended = [this](const Touch& touch) { toolTouchEnd(touch); },
                      .cancelled = [this](const Touch& touch) { toolTouchCancel(touch); }});
}

void ToolManager::clear(bool forgetTools) {
    // Dropped without exitActive, so its logic hears no release. The toolExitUse that onExit runs
    // during removeFromParent then finds nothing in hand. The name lists stay, and with them the
    // places the tools hold.
    _activeTool = nullptr;
    toolExitUse();
    removeFromParent();
    if (forgetTools) _tools.clear();
}

void ToolManager::onExit() {
    toolExitUse();  // The end of the touch will not reach it.
    Node::onExit();
}

void ToolManager::registerTool(Tool* tool) {
    if (!getParent()) {
        logError("%s", NOT_REGISTERED);
        return;
    }
    // A second registration changes nothing. Freed tools leave null entries here, which findToolAt
    // skips.
    if (std::ranges::find(_tools, tool, &Weak<Tool>::get) != _tools.end()) return;
    _tools.emplace_back(tool);
    tool->refreshLogic(tool->logicIndex);
    executeEffect(tool, tool->defaultEffectIndex, _defaultEffects, false);
    _maxToolZ = std::max(_maxToolZ, tool->getLocalZOrder());
}

// The gesture. A logic calls the scene, which may end the use or remove anything, so after each
// such call the steps below ask again whether the tool is still in hand.

Tool* ToolManager::getTouchedTool() const {
    return _inUse && _touchedTool && _touchedTool->isRunning() ? _touchedTool.get() : nullptr;
}

bool ToolManager::toolTouchBegin(const Touch& touch) {
    if (!getParent()) {
        logDebug("%s", NOT_REGISTERED);
        return false;
    }
    toolExitUse();  // In case the last gesture never ended.

    Ptr<Tool> tool = findToolAt(touch);
    if (tool && tool->isToolLocked()) {
        tool->reportLockedTouch();
        // The touch is claimed with nothing in hand, so its later moves and release do nothing to
        // the tool.
        return true;
    }
    _usingStarted = false;
    _regrab = !tool && _activeTool && _activeTool->takesTouches();
    if (_regrab) {
        tool = _activeTool.get();
    } else if (tool && _activeTool && !isActive(tool)) {
        // An after effect that brings the use image to the finger then goes to this touch and not
        // to an older one.
        _activeTool->setTouch(touch);
        exitActive();
    }
    // exitActive calls a logic, which may have cleared the manager.
    return tool && getParent() && pickUp(tool, touch);
}

Tool* ToolManager::findToolAt(const Touch& touch) const {
    for (Tool* tool : _tools) {
        if (tool && tool->toolTouchBegin(touch)) return tool;
    }
    return nullptr;
}

bool ToolManager::pickUp(Tool* tool, const Touch& touch) {
    _touchedTool = tool;
    _inUse = true;
    _movedDistance = 0;
    _savedZ = tool->getLocalZOrder();
    // One above the highest registered tool: with a highest order of 5 it goes to 6, until letGo
    // puts `_savedZ` back.
    tool->setLocalZOrder(_maxToolZ + 1);
    tool->setTouch(touch);

    if (tool->getClickLogicDown()) tool->executeLogicDown();
    if (getTouchedTool() != tool) return false;
    delayToExecuteMoveEffect();
    executeEffect(tool, tool->beforeEffectIndex, _beforeEffects, _regrab);
    return true;
}

void ToolManager::delayToExecuteMoveEffect() {
    _usingStarted = false;
    scheduleOnce(HOLD_KEY, HOLD_SECONDS, [this](float) { executeMoveEffect(); });
}

void ToolManager::stopExecuteMoveEffect() {
    unschedule(HOLD_KEY);
    // Set on a click as well: it means that the wait is over, not that a using effect ran.
    _usingStarted = true;
}

void ToolManager::executeMoveEffect() {
    const Ptr<Tool> tool = getTouchedTool();
    if (!tool) return;
    // A drag can get here before the timer, which would otherwise start the use again.
    stopExecuteMoveEffect();
    if (!tool->getClickLogicDown()) tool->executeLogicDown();
    if (getTouchedTool() != tool) return;
    executeEffect(tool, tool->usingEffectIndex, _usingEffects, _regrab);
}

void ToolManager::toolTouchMove(const Touch& touch) {
    const Ptr<Tool> tool = getTouchedTool();
    if (!tool) return;
    // Travel adds up along the path, not in a straight line. Moves of 6, 6 and 3 points make 6,
    // then 12, which starts the use; the third is the first that the logic hears as a move.
    if (_movedDistance > DRAG_DISTANCE) {
        tool->toolTouchMove(touch);
        tool->executeLogicMove(touch);
        return;
    }
    tool->setTouch(touch);
    _movedDistance += touch.delta().length();
    // Also after a hold has begun the use: the logic then hears a second touch-down.
    if (_movedDistance > DRAG_DISTANCE) executeMoveEffect();
}

void ToolManager::toolTouchEnd(const Touch& touch) {
    const Ptr<Tool> tool = getTouchedTool();
    if (!tool || _usingStarted) return toolTouchCancel(touch);

    tool->toolTouchEnd(touch);
    stopExecuteMoveEffect();
    tool->executeLogicClick();
    if (getTouchedTool() != tool) return;
    letGo();
    executeEffect(tool, tool->clickEffectIndex, _clickEffects, _regrab);
}

void ToolManager::toolTouchCancel(const Touch& touch) {
    const Ptr<Tool> tool = getTouchedTool();
    if (!tool) return toolExitUse();  // It may have been removed from under the finger.

    tool->toolTouchEnd(touch);
    tool->executeLogicUp();
    // Asks `_touchedTool` and not getTouchedTool, so that a tool taken out of the scene by its
    // logic is still let go and gets its after effect. If the logic ended the use, toolExitUse has
    // seen to both already.
    if (_touchedTool.get() != tool) return;
    letGo();
    executeAfterEffect(tool);
}

void ToolManager::toolExitUse() {
    _inUse = false;
    const Ptr<Tool> tool = _touchedTool.get();
    letGo();
    if (!tool) return;
    executeAfterEffect(tool);
    tool->setActionLock(false);
}

void ToolManager::exitActive() {
    // Cleared first, so that the logic and the after effect no longer see this tool as active.
    const Ptr<Tool> tool = std::exchange(_activeTool, nullptr).get();
    if (!tool) return;
    if (_touchedTool.get() == tool) letGo();
    if (tool->isRunning()) tool->executeLogicUp();
    executeAfterEffect(tool);
}

void ToolManager::letGo() {
    unschedule(HOLD_KEY);
    Tool* tool = std::exchange(_touchedTool, nullptr);
    if (!tool) return;
    tool->setLocalZOrder(_savedZ);
    if (OperateLogic* logic = tool->getLogic()) logic->rest();
}

void ToolManager::executeAfterEffect(Tool* tool) const {
    executeEffect(tool, tool->afterEffectIndex, _afterEffects, _regrab);
}

int ToolManager::isContain(const Names& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int ToolManager::add(Names& names, const std::string& name) {
    // Names are only appended, and a known name keeps its first place: adding a, b, a answers 0,
    // 1, 0.
    if (isContain(names, name) < 0) names.push_back(name);
    return isContain(names, name);
}

OperateLogic* ToolManager::getLogic(int index) const {
    if (!hasIndex(_logics, index)) {
        logError("无效的逻辑处理下标:%d", index);
        return nullptr;
    }
    Ref* made = RuntimeFactory::getInstance()->getRuntimeByName(_logics[index]);
    auto* logic = dynamic_cast<OperateLogic*>(made);
    if (made && !logic) logError("\"%s\" is not a logic", _logics[index].c_str());
    return logic;
}

void ToolManager::executeEffect(Tool* tool, int index, const Names& names, bool regrab) {
    if (!hasIndex(names, index)) return logError("无效的效果下标:%d", index);
    const std::string& name = names[index];
    if (name == NO_EFFECT) return logDebug("无效果");
    // A locked tool skips the effect without a word, while a bad place or an unknown name is
    // logged.
    if (tool->isActionLock()) return;

    auto* effect = dynamic_cast<Effect*>(RuntimeFactory::getInstance()->getRuntimeByName(name));
    if (effect) effect->execute(tool, regrab);
    else logError("没有找到名为%s的效果", name.c_str());
}
