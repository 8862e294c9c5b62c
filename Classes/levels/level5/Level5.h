#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/steps/SkeletonFiles.h"

/// Chest surgery begins on the table: the defibrillator, the stethoscope, a bottle of medicine, an
/// injection and oxygen. This is also the level's root, which celebrates when the last scene has
/// ended.
class Level5 : public CustomLevelLayer {
public:
    static constexpr char FOLDER[] = "Levels/Level5";
    /// True until a scene of this run is skipped.
    static inline bool IsAllGameFinished = true;

    static Level5* create(int model) { return createAsync<Level5>(model); }
    Level5() { IsAllGameFinished = true; }

    void loadResourcesAsync() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getToolsNumber() const override { return 5; }
    int getSceneIndex() const override { return 0; }

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolUp(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

    Armature* getBody() const { return _body; }
    /// Stands the plate with its bottle on the patient's chest, as the patient lies now.
    void standPlateOnChest();
    /// For the rest of the level: the close-up has no room for them.
    void hidePlate();

private:
    void initModel();
    void initToolPage();
    /// The marks that show where a tool belongs are hidden too.
    void rest(const std::string& movement);

    void defibrillate(WzTool* tool, const std::string& rect);
    void listen(WzTool* tool, const std::string& rect);
    void setupPlate();
    void setBottleDown(WzTool* tool, const std::string& rect);
    void inject(WzTool* tool, const std::string& rect);
    void onNeedleIn();
    void giveOxygen(WzTool* tool, const std::string& rect);

    void goTo1_2();
    void allGameEnd(const Value&);
    void backToMapScene();

    steps::SkeletonFiles _skeletons{FOLDER};
    std::string _bodyName;
    Weak<Armature> _body;
    Weak<Armature> _needleTube;
    Weak<Armature> _defibrillator;
    Weak<Sprite> _plate;
};
