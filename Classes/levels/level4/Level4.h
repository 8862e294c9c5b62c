#pragma once

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/steps/SkeletonFiles.h"
#include "Classes/levels/steps/Xray.h"

/// Arm surgery begins: the graze is wiped, then come an x-ray, an injection, the cloth and the
/// lamp. This is also the level's root. It stays in view, and the later scenes work on its
/// pictures.
class Level4 : public CustomLevelLayer {
public:
    static constexpr char FOLDER[] = "Levels/Level4";
    /// In each scene's content layer.
    static constexpr int PICTURE_Z = 50;
    /// True until a scene of this run is skipped.
    static inline bool IsAllGameFinished = true;

    static Level4* create(int model) { return createAsync<Level4>(model); }
    Level4() { IsAllGameFinished = true; }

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

    // For the later scenes

    void playBody(const std::string& movement);
    /// Lies on the forearm, which the body draws in its own skin, and carries the incision.
    Sprite* getHand() const { return _hand; }
    Sprite* getWound() const { return _wound; }
    Sprite* getIncision() const { return _incision; }
    Sprite* getCloth() const { return _cloth; }

private:
    void initModel();
    void initToolPage();
    Sprite* addPicture(const std::string& frame, Vec2 position, float scale,
                       Vec2 anchorPoint = anchor::CENTER);

    void takeXray(WzTool* tool);
    void inject(WzTool* tool, const std::string& rect);
    void spreadCloth(WzTool* tool, const std::string& rect);
    void switchOnLamp(WzTool* tool, const std::string& rect);

    void goTo3_2();
    void allGameEnd(const Value&) { backToMapScene(); }
    void backToMapScene();

    steps::SkeletonFiles _skeletons{FOLDER};
    steps::Xray _xray{"level4_X_Ray_Anim"};
    Weak<Armature> _body;
    Weak<Sprite> _hand;
    Weak<Sprite> _wound;
    Weak<Sprite> _blood;
    Weak<Sprite> _incision;
    Weak<Sprite> _cloth;
    Weak<Sprite> _light;
};
