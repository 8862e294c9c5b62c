#include "Classes/minigames/jumping/FrogJump.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "engine/render/AnimationCache.h"

using namespaceWz::WzUtility;

namespace {

constexpr char SPLASH_SOUND[] = "MiniGames/Sounds/Frog/jumpwater.mp3";
constexpr char BELL_SOUND[] = "MiniGames/Sounds/Superman/clock.mp3";
constexpr char FALL_ANIMATION[] = "Frog_Fall_Anim";
constexpr float FALL_FRAME_SECONDS = 0.1f;
constexpr int POINTS_PER_GEM = 75;
constexpr int JUMPS_PER_BELL = 30;
constexpr float OWN_ROW_Y = 120;

enum Column { NO_COLUMN = -1, LEFT_COLUMN, RIGHT_COLUMN, CENTRE_COLUMN };

struct Bell {
    const char* frame;
    int seconds;
};
constexpr Bell BELLS[] = {{"FJ_Bell1.png", 2}, {"FJ_Bell2.png", 3}, {"FJ_Bell3.png", 5}};

int drawColumnOtherThan(int excluded) {
    // NO_COLUMN works too: the loop starts with column equal to it, draws once, and no draw gives
    // -1.
    int column = excluded;
    while (column == excluded) column = WzUtility::getRandNum(CENTRE_COLUMN);
    return column;
}

float columnX(int column, float leafWidth) {
    const float pondWidth = AdapterScreen::getInstance()->getDesignSize().width;
    // The x is that of the leaf's middle, so a leaf 100 wide stands at 50 on the left and touches
    // the edge.
    if (column == LEFT_COLUMN) return leafWidth / 2;
    if (column == RIGHT_COLUMN) return pondWidth - leafWidth / 2;
    return pondWidth / 2;
}

void putBellOn(Sprite* leaf) {
    const char* frame = BELLS[WzUtility::getRandNum(static_cast<int>(std::size(BELLS)) - 1)].frame;
    if (auto* bell = Sprite::createWithSpriteFrameName(frame)) {
        bell->setPosition(_G_GetCenterOfNode(leaf));
        leaf->addChild(bell);
    }
    // The name, not the bell's sprite, is what jumpOnto() reads to find the seconds gained.
    leaf->setName(frame);
}

void cacheFallAnimation() {
    // The cache may still hold the animation from an earlier game that didn't release it.
    if (AnimationCache::get().find(FALL_ANIMATION)) return;
    AnimationCache::get().add(FALL_ANIMATION,
                              Animation::createWithFrameNames({"frogfall_1.png", "frogfall_2.png",
                                                               "frogfall_3.png", "frogfall_4.png"},
                                                              FALL_FRAME_SECONDS));
}

}  // namespace

FrogJump* FrogJump::create() {
    return createRef<FrogJump>();
}

FrogJump::~FrogJump() {
    if (_releaseResources) AnimationCache::get().remove(FALL_ANIMATION);
}

bool FrogJump::init() {
    if (!initWithUI("", true)) return false;
    if (!addSheet("MiniGames/FrogJump/frog_images.plist",
                  {"heye.png", "u_frog_1.png", "u_frog_2.png"})) {
        return false;
    }
    setBackground("MiniGames/FrogJump/frog_bg.jpg");
    // Rows 0 to 3 are laid out, the first two in the centre, so the first jump goes straight
    // ahead.
    for (int row = OWN_ROW; row < NEW_ROW; ++row) generateLeaves(row, row <= NEXT_ROW, NO_COLUMN);
    markNextLeaves();
    initModel();
    setTouchEnable();
    preloadSounds({JUMP_SOUND, SPLASH_SOUND, BELL_SOUND});
    return true;
}

int FrogJump::getCurrency() {
    // A gem takes 75 / 5 = 15 jumps, and a remainder is dropped.
    return _score / POINTS_PER_GEM;
}

void FrogJump::initModel() {
    _frog = Figure::create("u_frog_1.png", "MiniGames/FrogJump", "frog");
    _frog->setPosition(_leaves.front()->getBoundingBox().center());
    addToContentLayer(_frog, JUMPER_Z, 0);

    _jumpingFrog = Sprite::createWithSpriteFrameName("u_frog_2.png");
    _jumpingFrog->setAnchorPoint(anchor::BOTTOM);
    _jumpingFrog->setVisible(false);
    addToContentLayer(_jumpingFrog, JUMPER_Z, 0);
    cacheFallAnimation();
}

void FrogJump::setTouchEnable() {
    listenToTaps([this](Vec2 point) { return onTap(point); });
}

// The leaves

void FrogJump::generateLeaves(int row, bool centred, int excludedColumn) {
    const int column = centred ? CENTRE_COLUMN : drawColumnOtherThan(excludedColumn);
    Sprite* leaf = takeLeaf();
    const Size size = leaf->getContentSize();
    _G_SetPosition(leaf, columnX(column, size.width), size.height * row + OWN_ROW_Y);
    leaf->setTag(row);

    const int jumps = _score / POINTS_PER_JUMP;
    // An excluded column means that this is the row's second leaf, which gets the bell and ends
    // the recursion. Otherwise the score decides: 150 points are 150 / 5 = 30 jumps, and 30 % 30
    // == 0 adds a second leaf. Zero jumps would pass that test too, hence the check for more than
    // 0.
    if (excludedColumn != NO_COLUMN) putBellOn(leaf);
    else if (jumps > 0 && jumps % JUMPS_PER_BELL == 0) generateLeaves(row, false, column);
}

Sprite* FrogJump::takeLeaf() {
    Sprite* leaf = _leafPool.get();
    if (!leaf) leaf = Sprite::createWithSpriteFrameName("heye.png");
    // The list takes its reference before the pool's entry is popped, so a recycled leaf is held
    // throughout.
    _leaves.emplace_back(leaf);
    _leafPool.pop();
    leaf->setAnchorPoint(anchor::BOTTOM);
    addToContentLayer(leaf, 0, 0);
    return leaf;
}

void FrogJump::markNextLeaves() {
    for (const auto& leaf : _leaves) {
        if (leaf->getTag() != NEXT_ROW) continue;
        mark(leaf, _G_GetCenterOfNode(leaf), "MiniGames/FrogJump/glow.png");
    }
}

// Jumping

bool FrogJump::onTap(Vec2 point) {
    for (Sprite* leaf : _leaves) {
        if (!leaf->containsWorldPoint(point)) continue;
        // A leaf outside the next row takes the tap without effect, so only open water is fatal.
        // The loop must end after jumpOnto(), which changes _leaves.
        if (leaf->getTag() == NEXT_ROW) jumpOnto(leaf);
        return true;
    }
    fallIntoWater(point);
    return false;
}

void FrogJump::jumpOnto(Sprite* leaf) {
    for (const Bell& bell : BELLS) {
        if (leaf->getName() != bell.frame) continue;
        _timeLeft += bell.seconds;
        showTimeLable(format("+%d", bell.seconds));
    }
    refreshTimeText();
    leaf->removeAllChildren();
    moveDownward(leaf->getPosition());
}

void FrogJump::moveDownward(Vec2 target) {
    if (_jumping) return;
    playSound(JUMP_SOUND);
    // The points come first because generateLeaves() works out the number of jumps from the score.
    // The new row 4 must exist before slideDown(), which brings it to row 3 along with the others.
    addJumpPoints();
    generateLeaves(NEW_ROW, false, NO_COLUMN);
    const float rowHeight = _leaves.front()->getContentSize().height;
    for (const auto& leaf : slideDown(_leaves, rowHeight, [this] { jumpEnd(); })) {
        leaf->removeAllChildren();
        // A bell's name left on a pooled leaf would pay out its seconds again in a new row.
        leaf->setName("");
        _leafPool.push(leaf);
    }
    markNextLeaves();

    // The target's row comes down to the frog, which therefore only moves sideways.
    _jumpingFrog->setPosition(_frog->getPosition());
    _jumpingFrog->setVisible(true);
    _frog->setVisible(false);
    _frog->setPositionX(target.x);
    _jumpingFrog->runAction(act::moveTo(JUMP_SECONDS, _frog->getPosition()));
}

void FrogJump::jumpEnd() {
    if (!countSlide()) return;
    _frog->setVisible(true);
    _frog->perform("land");
    // The flight lasts as long as the slide and may still have its last step to go, so it is cut
    // short here.
    _jumpingFrog->stopAllActions();
    _jumpingFrog->setVisible(false);
    playScoreParticleAtFeet(_frog);
}

void FrogJump::fallIntoWater(Vec2 point) {
    playSound(SPLASH_SOUND);
    // While the skeleton is there Figure doesn't draw its picture, and the frames of the fall
    // would not be seen.
    _frog->dropSkeleton();
    _frog->setPosition(point);
    lose(_frog, act::animate(AnimationCache::get().find(FALL_ANIMATION)));
}

void FrogJump::showTimeLable(const std::string& text) {
    showRisingLabel(_timeLabel, GAIN_FONT, text, VisibleRect::center());
    playSound(BELL_SOUND);
}
