#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/steps/SkeletonFiles.h"

/// The injection is prepared: the arm is cleaned with alcohol, and the syringe is put together.
/// This is also the level's root, whose patient stays in view to the end.
class Level3 : public CustomLevelLayer {
public:
    /// The bone of the place on the arm that is cleaned, injected and plastered.
    static constexpr char PATCH[] = "alcohol";
    /// True until a scene of this run is skipped.
    static inline bool IsAllGameFinished = true;

    static Level3* create(int model) { return createAsync<Level3>(model); }
    Level3() { IsAllGameFinished = true; }

    void loadResourcesAsync() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getToolsNumber() const override { return 4; }
    int getSceneIndex() const override { return 0; }

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

    Armature* getBody() const { return _body; }

private:
    void initModel();
    void initToolPage();
    void initSpecialTools();

    void openBottle(WzTool* tool);
    void changeBottlelToArmature(WzTool* tool);
    void pointIntoBottle(const WzTool* swab);
    void dipSwab(WzTool* tool, const std::string& rect);
    void updateSwabTool(WzTool* tool);
    void flyBackToTray(WzTool* swab);
    void rubOnArm(WzTool* tool);
    void cleanArm(WzTool* tool, const std::string& rect);
    void pointAtTool(const std::string& name);
    void assembleNeedle(WzTool* tool, const std::string& rect);

    void goTo3_2();
    void allGameEnd(const Value&) { backToMapScene(); }
    void backToMapScene();

    steps::SkeletonFiles _skeletons{"Levels/Level3"};
    std::string _bodyName;
    Weak<Armature> _body;
    Weak<Armature> _bottle;
};
