#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/minigames/MouseHole.h"
#include "Classes/minigames/SpawningGame.h"

/// Whack-a-mole: animals and bombs pop out of nine holes. An animal scores; a bomb ends the game.
class Mouse : public SpawningGame {
public:
    static Mouse* create() { return createRef<Mouse>(); }
    Mouse();
    bool init() override;
    int getCurrency() override;

private:
    /// The mole, the rabbit and the mouse, as their movements' names begin.
    static constexpr std::array CHARACTER_NAME_LIST{"A", "B", "C"};

    bool initHoles();
    void setTouchEnable();
    /// Gives one idle hole an occupant.
    void generateGears() override;
    MouseHole* pickIdleHole() const;

    void strike(MouseHole* hole);
    void showHammer(MouseHole* hole);
    void touchBomb(MouseHole* hole);
    void touchCharacter(MouseHole* hole);
    void showLabel(MouseHole* hole, const std::string& amount);

    std::vector<Ptr<MouseHole>> _holes;  ///< Row by row, from the lower left.
    Weak<Armature> _hammer;
    Weak<BitmapLabel> _scoreLabel;
};
