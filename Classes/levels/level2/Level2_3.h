#pragma once

#include "Classes/levels/level2/CreamTube.h"
#include "Classes/levels/level2/Level2.h"

/// Under the magnifying glass: a chip is pulled out, cream mends the bone, and a splint goes on.
class Level2_3 : public CustomLevelLayer {
public:
    static Level2_3* create() { return createRef<Level2_3>(); }

    bool init() override;
    void onExit() override;
    int getToolsNumber() const override { return 3; }
    int getSceneIndex() const override { return 2; }

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolUp(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

private:
    void initModel();
    void initToolPage();
    void zoomIn();
    void onIntroZoomEnd(Node* shade);

    void gripChip(WzTool* tool, const std::string& rect);
    bool onTweezersTouchBegan(const Touch& touch);
    void onTweezersTouchMoved(const Touch& touch);
    void onTweezersTouchEnded(const Touch&);
    void onTweezersFrameEvent(const std::string& event);
    void onTweezersMovementEvent(WzTool* tool);
    void spreadCream(WzTool* tool, const std::string& rect);
    void placeSplint(WzTool* tool, const std::string& rect);
    void onSplintPlaced(WzTool* tool);

    void goTo2_4();

    /// The fourth scene uses this one's cream tube too.
    steps::SkeletonFiles _skeletons{Level2::FOLDER};
    level2::CreamTube _cream{*this};
    Weak<namespaceWz::WzArmature> _tweezers;
    Weak<Armature> _noseWound;
};
