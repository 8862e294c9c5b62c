#pragma once

#include <string>

#include "Classes/minigames/jumping/Figure.h"
#include "Classes/minigames/jumping/JumpingGame.h"

/// A frog crosses a pond. A tap on a leaf of the next row makes it jump there, and a tap on the
/// water ends the game. Now and then a second leaf has a bell, which adds time.
class FrogJump : public JumpingGame {
public:
    static FrogJump* create();
    ~FrogJump() override;
    bool init() override;
    int getCurrency() override;

private:
    void initModel();
    void setTouchEnable();
    /// With an excluded column it adds the bell's leaf to a row whose first leaf is there.
    void generateLeaves(int row, bool centred, int excludedColumn);
    Sprite* takeLeaf();
    void markNextLeaves();

    bool onTap(Vec2 point);
    void jumpOnto(Sprite* leaf);
    void moveDownward(Vec2 target);
    void jumpEnd();
    void fallIntoWater(Vec2 point);
    void showTimeLable(const std::string& text);

    namespaceWz::RecyclableNode<Sprite*> _leafPool;
    /// In the order of their making. A bell's leaf is named after the bell's frame.
    Footholds _leaves;
    Ptr<Figure> _frog;
    /// Stands in for the frog while it is in the air.
    Ptr<Sprite> _jumpingFrog;
    Weak<BitmapLabel> _timeLabel;
};
