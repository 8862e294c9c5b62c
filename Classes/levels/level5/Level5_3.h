#pragma once

#include "Classes/levels/level5/Level5.h"

/// The broken rib, seen through a viewer: the tweezers lift a fragment, the pliers set the bone,
/// and cream heals it.
class Level5_3 : public CustomLevelLayer {
public:
    static Level5_3* create() { return createRef<Level5_3>(); }

    bool init() override;
    int getToolsNumber() const override { return 3; }
    int getSceneIndex() const override { return 2; }
    bool isLastScene() const override { return true; }

    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

private:
    void initModel();
    void addPatient();
    void initToolPage();

    void liftFragment(WzTool* tool, const std::string& rect);
    void gripBone(WzTool* tool, const std::string& rect);
    void squeezePliers(Sprite* pliers, WzTool* tool);
    void onBoneSet(WzTool* tool);
    void spreadCream(WzTool* tool, const std::string& rect);

    void goTo1_4();

    steps::SkeletonFiles _skeletons{Level5::FOLDER};
    Weak<Sprite> _boneImage;
    int _pliersTaps = 0;
};
