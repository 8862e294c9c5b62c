#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/steps/SkeletonFiles.h"
#include "Classes/levels/steps/Xray.h"

/// Nose surgery begins in bed: an x-ray, an injection, an ice pack, the cloth and the lamp. This is
/// also the level's root, which celebrates when the last scene has ended.
class Level2 : public CustomLevelLayer {
public:
    static constexpr char FOLDER[] = "Levels/Level2";
    /// True until a scene of this run is skipped.
    static inline bool IsAllGameFinished = true;

    static Level2* create(int model) { return createAsync<Level2>(model); }
    Level2() { IsAllGameFinished = true; }

    void loadResourcesAsync() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getToolsNumber() const override { return 5; }
    int getSceneIndex() const override { return 0; }

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

private:
    void initModel();
    void initToolPage();

    void takeXray(WzTool* tool);
    void inject(WzTool* tool, const std::string& rect);
    void coolSwelling(WzTool* tool, const std::string& rect);
    void spreadCloth(WzTool* tool, const std::string& rect);
    void switchOnLamp(WzTool* tool, const std::string& rect);

    void goTo2_2();
    void allGameEnd(const Value&);
    void backToMapScene();
    void celebrate();

    steps::SkeletonFiles _skeletons{FOLDER};
    steps::Xray _xray{"Level2_X_Ray_Anim"};
    std::string _bodyName;
    Weak<Armature> _body;
    Weak<Sprite> _cloth;
    Weak<Sprite> _light;
    bool _firstSyringeTap = true;
};
