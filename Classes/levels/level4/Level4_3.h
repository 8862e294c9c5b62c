#pragma once

#include "Classes/levels/level4/Level4.h"
#include "Classes/libs/qob_extends/WzArmature.h"

/// The pliers set the broken bone, tap by tap, and a plate holds it together.
class Level4_3 : public CustomLevelLayer {
public:
    static Level4_3* create(Level4* root) { return createRef<Level4_3>(root); }

    using CustomLevelLayer::init;
    virtual bool init(Level4* root);
    int getToolsNumber() const override { return 2; }
    int getSceneIndex() const override { return 2; }

    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

private:
    void initModel();
    void initToolPage();

    void setBone(WzTool* tool, const std::string& rect);
    void placeDevice(WzTool* tool, const std::string& rect);

    void goTo3_4();

    steps::SkeletonFiles _skeletons{Level4::FOLDER};
    Weak<Level4> _root;
    /// With the bone, which shows from the start.
    Weak<namespaceWz::WzArmature> _pliers;
    Weak<Sprite> _device;
};
