#pragma once

#include <string>
#include <vector>

#include "Classes/libs/runtimetool/tool_core/Tool.h"

/// What the logic events carry: "logic_begin", "logic_move", "logic_done" and "logic_click" are
/// `CustomEvents` that point at one of these for the length of the call.
struct LogicData {
    Tool* tool;
    std::string name;
};

/// What a tool does as it is used. Points are its response point in the world. This base shows the
/// particles of the tool's record at its action point.
class OperateLogic : public Ref {
public:
    virtual bool init() { return true; }
    /// `ownerNode` is the scene, which takes what the logic makes.
    virtual void setToolAndNode(Tool* tool, Node* ownerNode);
    void setData(ToolBean* bean);
    /// Reads the record anew.
    virtual void dataRefresh();

    virtual void touchDown(Vec2 point);
    virtual void touchMove(Vec2 previous, Vec2 current);
    virtual void touchEnd(Vec2 /*point*/) { rest(); }
    virtual void touchClick(Vec2 /*point*/) {}
    /// Ends what `touchDown` began, and tells no one. It runs however the tool leaves the hand.
    virtual void rest();

    /// Results are the nodes that the logic has made or was given.
    void addResult(Node* node);
    const std::vector<Ptr<Node>>& getResults() const { return _results; }
    virtual void clearResults() {}

protected:
    static constexpr const char* BEGIN_EVENT = "logic_begin";
    static constexpr const char* MOVE_EVENT = "logic_move";
    static constexpr const char* DONE_EVENT = "logic_done";
    static constexpr const char* CLICK_EVENT = "logic_click";

    void send(const char* event, std::string name) const;
    /// With the record's bone name.
    void send(const char* event) const;
    /// The record's target, if that is a skeleton.
    Armature* getTarget() const;
    void addToOwner(Node* node, Vec2 position, int z) const;
    void fadeOutResults();

    std::vector<Ptr<Node>> _results;
    Ptr<ToolBean> _toolBean;
    Weak<Tool> _tool;
    Weak<Node> _ownerNode;

private:
    void moveParticle();

    Weak<Node> _particle;
};
