#pragma once

#include "Classes/minigames/MiniPopup.h"

/// Shows a finished mini-game's score, its best score and the gems earned. Its balloons and gold
/// stars are there only when gems were won.
class MiniFinishLayer : public MiniPopup {
public:
    static MiniFinishLayer* create(MiniGameLayer* game);

    using MiniPopup::init;
    virtual bool init(MiniGameLayer* game);
    void uiButtonCallback(Widget* sender, TouchEventType type) override;

private:
    void showNumber(const std::string& textName, int number);
    void show(const std::string& name, bool shown);
};
