#pragma once

#include "Classes/minigames/jumping/Figure.h"
#include "Classes/minigames/jumping/JumpingGame.h"

/// A squirrel climbs a tree. A tap on the left or the right half of the screen makes it jump up on
/// that side, where it finds the next branch and its fruit, or falls.
class Ladder : public JumpingGame {
public:
    /// The names of the trunk's segments, by their branches, and of the squirrel.
    static constexpr char LEFT_SIDE[] = "LEFT_SIDE";
    static constexpr char RIGHT_SIDE[] = "RIGHT_SIDE";
    static constexpr int BRANCH_TAG = 1458;
    static constexpr int FRUIT_TAG = 1459;

    static Ladder* create();
    bool init() override;
    int getCurrency() override;

private:
    void initModel();
    void setTouchEnable();
    void addCrown();
    void generateBranches(int row);
    Sprite* growBranch(Sprite* segment, bool left);
    void recycle(Sprite* segment);
    Sprite* segmentAt(int row) const;
    void markNextFruit();

    void moveDownward(bool left);
    void jumpEnd(bool tappedLeft, bool branchLeft);
    void eatFruit(bool left);
    void fall();

    namespaceWz::RecyclableNode<Sprite*> _segmentPool;
    /// Each branch keeps its fruit.
    namespaceWz::RecyclableNode<Sprite*> _branchPool;
    /// From the lowest up.
    Footholds _segments;
    Ptr<Figure> _squirrel;
};
