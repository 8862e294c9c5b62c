#pragma once

#include "Classes/minigames/MiniGameLayer.h"

/// What flying and whack-a-mole share: from the end of the countdown to the end of the game, new
/// things ("gears") come at a steady beat.
class SpawningGame : public MiniGameLayer {
public:
    void onTipsLayerClosed(namespaceWz::CoverLayer* tips) override;
    void gameOver() override;
    int getGameTime() override { return ROUND_SECONDS; }

protected:
    explicit SpawningGame(float secondsBetweenGears) : _secondsBetweenGears(secondsBetweenGears) {}

    /// The first gear comes at once.
    virtual void gameStart();
    virtual void generateGears() = 0;

    bool _gameRunning = false;

private:
    float _secondsBetweenGears;
};
