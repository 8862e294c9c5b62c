/*
 * Runs a squirrel up a trunk whose segments each carry one branch, left or right, with a fruit on
 * it. A tap picks a side: moveDownward() adds a segment, slides the tree down and moves the
 * squirrel across if need be, and jumpEnd() compares the tapped side with that of the arriving
 * branch, so the squirrel eats or falls. The side is kept in the node's name, for segments and
 * squirrel alike, and the row in the segment's tag. Segments and branches that drop out are pooled
 * apart and combined afresh.
 */
#include "Classes/minigames/jumping/Ladder.h"

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/WzUtility.h"

using namespaceWz::WzUtility;

namespace {

constexpr char LOSE_SOUND[] = "MiniGames/Sounds/Squirrel/lose.mp3";
constexpr int POINTS_PER_GEM = 50;
constexpr int FRUIT_KINDS = 6;
constexpr float SEAT_HEIGHT = 150;
constexpr float FALL_SECONDS = 0.2f;
/// A fruit lies on its branch, so it is drawn this far above the middle of its picture.
constexpr int FRUIT_LIFT = 56;
/// The crown hides the end of the trunk in a tall window.
constexpr float CROWN_Y = 880;
// Above the segments at 0 and below the squirrel at JUMPER_Z.
constexpr int CROWN_Z = 10;

// What differs between the two sides. The seat's offset is counted from the trunk's middle, the
// fruit's position in the branch's own space.
struct Side {
    const char* name;
    Vec2 branchAnchor;
    Vec2 fruitPosition;
    float seatOffset;
};

constexpr Side sideOf(bool left) {
    // The anchor lies near the end that meets the trunk: 0.9 puts nine tenths of a left branch to
    // the left of the point where it is attached.
    return left ? Side{Ladder::LEFT_SIDE, {0.9f, 0.5f}, {150, 70}, -180}
                : Side{Ladder::RIGHT_SIDE, {0.1f, 0.5f}, {70, 70}, 180};
}

bool isLeft(const Node* node) {
    return node->getName() == Ladder::LEFT_SIDE;
}

float trunkX() {
    return AdapterScreen::getInstance()->getDesignSize().width / 2;
}

/// Segments overlap by a point, so that no seam shows.
float rowHeight(const Node* segment) {
    return segment->getContentSize().height - 1;
}

Node* fruitOf(const Node* segment) {
    // The segment must have its branch, and the branch its fruit. Those in _segments do, but a
    // pooled segment has lost its branch.
    return segment->getChildByTag(Ladder::BRANCH_TAG)->getChildByTag(Ladder::FRUIT_TAG);
}

Sprite* growFruit(Sprite* branch, bool left) {
    // A branch from the pool still has its fruit, which gets a new picture and the place for its
    // new side.
    auto* fruit = static_cast<Sprite*>(branch->getChildByTag(Ladder::FRUIT_TAG));
    if (!fruit) {
        fruit = Sprite::create();
        branch->addChild(fruit, 0, Ladder::FRUIT_TAG);
    }
    fruit->setSpriteFrame(format("fruit_%d.png", WzUtility::getRandNum(1, FRUIT_KINDS)));
    fruit->setPosition(sideOf(left).fruitPosition);
    return fruit;
}

}  // namespace

Ladder* Ladder::create() {
    return createRef<Ladder>();
}

bool Ladder::init() {
    if (!initWithUI("UI/miniui.ExportJson", true)) return false;
    if (!addSheet("MiniGames/Ladder/images.plist",
                  {"Tree.png", "branch_jump.png", "squirrel.png"})) {
        return false;
    }
    setBackground("MiniGames/Ladder/bg.jpg");
    addCrown();
    for (int row = OWN_ROW; row < NEW_ROW; ++row) generateBranches(row);
    markNextFruit();
    initModel();
    setTouchEnable();
    preloadSounds({JUMP_SOUND, LOSE_SOUND});
    return true;
}

int Ladder::getCurrency() {
    // Ten fruits of 5 points make a gem.
    return _score / POINTS_PER_GEM;
}

void Ladder::initModel() {
    Sprite* lowest = _segments.front();
    // The setting belongs to the texture, so it holds for whatever else is drawn from it.
    lowest->getTexture()->setSmooth(false);
    const Side side = sideOf(isLeft(lowest));
    _squirrel = Figure::create("squirrel.png", "MiniGames/Ladder", "squirrel");
    _squirrel->setAnchorPoint(anchor::BOTTOM);
    _squirrel->setName(side.name);
    _squirrel->setMirrored(!isLeft(lowest));
    _squirrel->setPosition(lowest->getPosition() + Vec2(side.seatOffset, SEAT_HEIGHT));
    addToContentLayer(_squirrel, JUMPER_Z, 0);
}

void Ladder::setTouchEnable() {
    listenToTaps([this](Vec2 point) {
        const Sprite* trunk = _segments.front();
        // The segments share one x, so the lowest can tell the side of a tap at any height. A tap
        // right on the middle counts as left.
        moveDownward(trunk->convertToNodeSpace(point).x <= trunk->getContentSize().width / 2);
        return true;
    });
}

// The tree

void Ladder::addCrown() {
    auto* crown = Sprite::create("MiniGames/Ladder/crown.png");
    if (!crown) return;
    crown->setAnchorPoint(anchor::BOTTOM);
    _G_SetPosition(crown, trunkX(), CROWN_Y, BorderType::DESIGN, BorderType::BOTTOM);
    addToContentLayer(crown, CROWN_Z, 0);
}

void Ladder::generateBranches(int row) {
    const bool left = WzUtility::isOddNumber(WzUtility::getRandNum(99));
    Sprite* segment = _segmentPool.get();
    if (!segment) segment = Sprite::createWithSpriteFrameName("Tree.png");
    _segments.emplace_back(segment);
    _segmentPool.pop();
    segment->setAnchorPoint(anchor::BOTTOM);
    segment->setName(sideOf(left).name);
    _G_SetPosition(segment, trunkX(), rowHeight(segment) * row, BorderType::DESIGN,
                   BorderType::BOTTOM);
    // The row becomes the segment's tag, by which segmentAt() finds it and which slideDown()
    // counts down.
    addToContentLayer(segment, 0, row);
    // This also shows a fruit again that eatFruit() hid before its branch was pooled. The squirrel
    // starts on row 0, where there is nothing to eat.
    growFruit(growBranch(segment, left), left)->setVisible(row != OWN_ROW);
}

Sprite* Ladder::growBranch(Sprite* segment, bool left) {
    Sprite* branch = _branchPool.get();
    if (!branch) branch = Sprite::createWithSpriteFrameName("branch_jump.png");
    // The segment takes the branch before the pool's entry is popped, so a recycled branch keeps a
    // holder.
    segment->addChild(branch, 0, BRANCH_TAG);
    _branchPool.pop();
    branch->setFlippedX(left);
    branch->setAnchorPoint(sideOf(left).branchAnchor);
    branch->setPosition(left ? 0 : segment->getContentSize().width, rowHeight(segment) / 2);
    return branch;
}

void Ladder::recycle(Sprite* segment) {
    auto* branch = static_cast<Sprite*>(segment->getChildByTag(BRANCH_TAG));
    // The branch is pushed while the segment still owns it, and it takes its fruit along.
    _branchPool.push(branch);
    branch->removeFromParent();
    segment->setName("");
    _segmentPool.push(segment);
}

Sprite* Ladder::segmentAt(int row) const {
    // The row must exist. Rows 0 to 3 do, between jumps and right after slideDown().
    return *std::ranges::find(_segments, row, [](const auto& it) { return it->getTag(); });
}

void Ladder::markNextFruit() {
    Node* fruit = fruitOf(segmentAt(NEXT_ROW));
    mark(fruit, _G_GetCenterOfNode(fruit, 0, FRUIT_LIFT), "MiniGames/Ladder/glow.png");
}

// Jumping

void Ladder::moveDownward(bool left) {
    if (_jumping) return;
    // Added as row 4 before the slide, so that it arrives as row 3.
    generateBranches(NEW_ROW);
    const float distance = rowHeight(_segments.front());
    for (const auto& segment : slideDown(_segments, distance, [this] { countSlide(); })) {
        recycle(segment);
    }
    markNextFruit();
    playSound(JUMP_SOUND);
    _squirrel->perform("jump");

    // slideDown() has already renumbered the rows, so this is the segment the squirrel is jumping
    // to, though it is still on its way down.
    const Sprite* lowest = segmentAt(OWN_ROW);
    const bool branchLeft = isLeft(lowest);
    // A squirrel already on the tapped side has no way to go, so the outcome follows at once. Say
    // it sits on the left and the branch is on the right: a tap on the left makes it fall here,
    // while a tap on the right first moves it 360 points across, and it eats.
    if (left == isLeft(_squirrel)) return jumpEnd(left, branchLeft);
    const Vec2 seat(lowest->getPositionX() + sideOf(left).seatOffset, _squirrel->getPositionY());
    _squirrel->setName(sideOf(left).name);
    _squirrel->runAction(act::sequence(act::moveTo(JUMP_SECONDS, seat),
                                       act::call([=, this] { jumpEnd(left, branchLeft); })));
}

void Ladder::jumpEnd(bool tappedLeft, bool branchLeft) {
    // The clock may have run out in mid-air, and the score has then been paid and saved.
    if (_gameFinished) return;
    if (tappedLeft == branchLeft) eatFruit(branchLeft);
    else fall();
}

void Ladder::eatFruit(bool left) {
    playSound("MiniGames/Sounds/Squirrel/bite.mp3");
    addJumpPoints();
    playScoreParticleAtFeet(_squirrel);
    _squirrel->setMirrored(!left);
    // Hidden, not removed, so that fruitOf() still finds it and growFruit() can use it again.
    fruitOf(segmentAt(OWN_ROW))->setVisible(false);
}

void Ladder::fall() {
    playSound(LOSE_SOUND);
    _squirrel->perform("fall");
    // The anchor is at the bottom, so a y of minus its height puts the whole picture below 0.
    const Vec2 belowWindow(_squirrel->getPositionX(), -_squirrel->getContentSize().height);
    lose(_squirrel, act::moveTo(FALL_SECONDS, belowWindow));
}
