#pragma once

#include "Classes/minigames/MiniPopup.h"

/// Offers to go on with a paused mini-game, to start it again or to leave it.
class MiniPauseLayer : public MiniPopup {
public:
    static MiniPauseLayer* create(MiniGameLayer* game);

    using MiniPopup::init;
    virtual bool init(MiniGameLayer* game);
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
};
