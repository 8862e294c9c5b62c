#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/MouseHole.h"

/// Whack-a-mole: animals and bombs pop out of nine holes. An animal scores; a bomb ends the game.
class Mouse : public MiniGameLayer {
public:
    static Mouse* create() { return createRef<Mouse>(); }
    bool init() override;

    void timeUpdate(float seconds) override;
    int getCurrency() override;
    void gameOver() override;
    int getGameTime() override { return ROUND_SECONDS; }
    void onTipsLayerClosed(namespaceWz::CoverLayer* tips) override;

private:
    /// The mole, the rabbit and the mouse, as their movements' names begin.
    static constexpr std::array CHARACTER_NAME_LIST{"A", "B", "C"};

    bool initHoles();
    void setTouchEnable();
    void gameStart();
    /// Gives one idle hole an occupant.
    void generateGears(float seconds);
    MouseHole* pickIdleHole() const;

    void strike(MouseHole* hole);
    void showHammer(MouseHole* hole);
    void touchBomb(MouseHole* hole);
    void touchCharacter(MouseHole* hole);
    void showLabel(MouseHole* hole, const std::string& amount);

    std::vector<Ptr<MouseHole>> _holes;  ///< Row by row, from the lower left.
    Weak<Armature> _hammer;
    bool _gameRunning = false;
    Weak<BitmapLabel> _scoreLabel;
};
