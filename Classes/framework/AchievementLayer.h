#pragma once

#include "Classes/framework/ToolListPopup.h"

/// Drops in from above and shows how far the scene has come.
class AchievementLayer : public ToolListPopup {
public:
    /// Null when the layout can't be loaded.
    static AchievementLayer* create(CustomLevelLayer* level);

    using ToolListPopup::init;
    virtual bool init(CustomLevelLayer* level);

private:
    void playEnterAnim() override;
    void onButtonReleased(const std::string& name) override;
};
