#pragma once

#include <string>
#include <vector>

#include "Classes/libs/runtimetool/tool_core/Tool.h"

/// Follows one gesture at a time with the tools of the present scene, and runs their effects and
/// logics phase by phase:
///
///     touch down                       before effect
///     held 0.3 s, or moved 10 points   logic down, using effect
///     each later move                  logic move
///     lifted                           logic up, after effect
///     lifted before it was used        logic click, click effect
///
/// A scene calls `clear(true)` and `registerManager(this, 1)` before it makes its tray. The manager
/// only watches the tools: they go with their scene.
class ToolManager : public Node {
public:
    using Names = std::vector<std::string>;

    /// A finger that has moved further than this is dragging.
    static constexpr float DRAG_DISTANCE = 10;
    static constexpr float HOLD_SECONDS = 0.3f;

    static ToolManager* getInstance();

    /// Becomes a child of the scene, and takes the touches that nothing above it wants.
    void registerManager(Node* owner, int z);
    /// Leaves the scene and drops the gesture.
    void clear(bool forgetTools);
    /// Gives the tool its logic and runs its default effect.
    void registerTool(Tool* tool);

    bool toolTouchBegin(const Touch& touch);
    void toolTouchMove(const Touch& touch);
    void toolTouchEnd(const Touch& touch);
    void toolTouchCancel(const Touch& touch);
    /// Takes the tool out of the player's hand: its after effect runs, its logic hears no release,
    /// and the rest of the gesture is ignored.
    void toolExitUse();
    void toolEnterUse() { _inUse = true; }
    /// The tool in the player's hand, or null.
    Tool* getTouchedTool() const;
    bool isUsingStarted() const { return _usingStarted; }

    /// The timer that turns a hold into a use.
    void delayToExecuteMoveEffect();
    void stopExecuteMoveEffect();

    /// The active tool stays in use when the finger lifts. A touch that hits no tool takes it up
    /// again, and a touch on another tool ends it.
    void enterActive(Tool* tool) { _activeTool = tool; }
    void exitActive();
    bool isActive(const Tool* tool) const { return tool && tool == _activeTool.get(); }

    /// Each answers the name's place in its list, which holds for the whole run.
    int addDefaultEffect(const std::string& name) { return add(_defaultEffects, name); }
    int addBeforeEffect(const std::string& name) { return add(_beforeEffects, name); }
    int addUsingEffect(const std::string& name) { return add(_usingEffects, name); }
    int addAfterEffect(const std::string& name) { return add(_afterEffects, name); }
    int addClickEffect(const std::string& name) { return add(_clickEffects, name); }
    int addLogic(const std::string& name) { return add(_logics, name); }
    /// The name's place, or -1.
    static int isContain(const Names& names, const std::string& name);

    /// A new logic; null when the name at that place is not a logic's.
    OperateLogic* getLogic(int index) const;
    static void executeEffect(Tool* tool, int index, const Names& names, bool regrab);

    void onExit() override;

private:
    ToolManager() { initManager(); }
    void initManager();
    static int add(Names& names, const std::string& name);

    Tool* findToolAt(const Touch& touch) const;
    bool pickUp(Tool* tool, const Touch& touch);
    void executeMoveEffect();
    void executeAfterEffect(Tool* tool) const;
    void letGo();

    std::vector<Weak<Tool>> _tools;
    Weak<Tool> _activeTool;
    Weak<Tool> _touchedTool;
    Names _defaultEffects, _beforeEffects, _usingEffects, _afterEffects, _clickEffects, _logics;
    float _movedDistance = 0;
    int _maxToolZ = 0;
    int _savedZ = 0;
    bool _regrab = false;  ///< The gesture began away from every tool and took up the active one.
    bool _usingStarted = false;
    bool _inUse = true;
};
