#pragma once

#include "Classes/levels/level5/Level5.h"
#include "Classes/levels/steps/OneWayDrag.h"
#include "Classes/levels/steps/Xray.h"

/// An x-ray of the root's patient, and then, close up, the magnet, the knife and the drain.
class Level5_2 : public CustomLevelLayer {
public:
    static Level5_2* create(Level5* root) { return createRef<Level5_2>(root); }

    using CustomLevelLayer::init;
    virtual bool init(Level5* root);
    int getToolsNumber() const override { return 4; }
    int getSceneIndex() const override { return 1; }
    bool isLastScene() const override { return true; }

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

private:
    void initModel();
    /// A tall window shows the draped patient larger and higher, in the wall that it adds, rather
    /// than small below it.
    void fitPatient();
    void initToolPage();

    void takeXray(WzTool* tool, const std::string& rect);
    void zoomIn(WzTool* magnet, Vec2 point);
    void onZoomedIn(WzTool* magnet, Vec2 point);
    void holdMagnet(WzTool* tool, const std::string& rect);
    void pullIron(WzTool* tool);
    void takeScalpel(WzTool* tool, const std::string& rect);
    void setKnifeEvent(namespaceWz::WzTouchableSprite* scalpel, WzTool* tool);
    void putDrainIn(WzTool* tool, const std::string& rect);

    void goTo1_3();

    steps::SkeletonFiles _skeletons{Level5::FOLDER};
    steps::Xray _xray{"Level5_X_Ray_Anim"};
    steps::OneWayDrag _cutDrag;
    Weak<Level5> _root;
    Weak<Sprite> _closeUp;
    Weak<Sprite> _wound;
    Weak<Sprite> _iron;
    Weak<Sprite> _incision;
    Weak<Sprite> _magnet;
    bool _zoomed = false;
};
