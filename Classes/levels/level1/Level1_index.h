#pragma once

#include "Classes/framework/CustomLevelLayer.h"

/// The close-up of the patient's arm, on which the first scene puts its blood-pressure cuff.
class Level1_index : public CustomLevelLayer {
public:
    static Level1_index* create(int model);
    static constexpr char BACKGROUND[] = "Levels/Level1/BG_level1_1.png";
    static std::string armPicture(int model);

    using CustomLevelLayer::init;
    virtual bool init(int model);
    int getToolsNumber() const override { return 0; }
    int getSceneIndex() const override { return 0; }

private:
    void initModel();
};
