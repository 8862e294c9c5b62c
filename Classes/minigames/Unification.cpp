/*
 * Deals boards of two toy kinds, turns cards on taps and moves on when one kind has run out.
 * init() builds the scene and the first board; from then on a tap runs flipGrid(), whose animation
 * ends in countFlipped(), which calls next() once a count reaches zero, and next() schedules
 * initMaterials() and splitCell() for the following board. _countA and _countB carry the state of
 * play: dealing raises them, finished flips shift them, and next() zeroes them before the next
 * deal. _touchEnabled closes the gap between two boards.
 */
#include "Classes/minigames/Unification.h"

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/ArmatureStore.h"

using namespaceWz::WzUtility;

namespace {

constexpr char AUDIENCE_FILE[] = "MiniGames/Unification/Audience.ExportJson";
constexpr char TAP_SOUND[] = "MiniGames/Sounds/Tap/correct.mp3";

constexpr int POINTS_PER_BOARD = 10, POINTS_PER_GEM = 100;
constexpr int BOARDS_PER_LEVEL = 3;
constexpr int SMALLEST_SIDE = 2;

constexpr Vec2 CENTER = DESIGN_SIZE.center();
constexpr Rect BOARD_MIDDLE{20, 20, 197, 199};
constexpr float BOARD_BORDER = 10, GRID_PADDING = 3;
constexpr Vec2 GRID_CENTER = CENTER + Vec2(-2.5f, 3);
constexpr int GRID_Z = 50;

constexpr float HALF_FLIP_SECONDS = 0.1f, FLIP_SCALE = 1.2f;
constexpr float ADMIRE_SECONDS = 0.2f, GROW_SECONDS = 0.2f;

Size gridSizeOf(Size board) {
    return {board.width - 2 * BOARD_BORDER, board.height - 2 * BOARD_BORDER};
}

Sprite* tagged(Sprite* sprite, int tag) {
    // A null sprite passes through untagged, so that splitCell() can check for it in one place.
    if (sprite) sprite->setTag(tag);
    return sprite;
}

void addInMiddle(Node& parent, Node& child) {
    child.setPosition(_G_GetCenterOfNode(&parent));
    parent.addChild(&child);
}

void flash(Sprite& card) {
    auto* effect = Sprite::createWithSpriteFrameName("Effect.png");
    if (!effect) return;
    addInMiddle(card, *effect);
    effect->setOpacity(0);
    effect->runAction(
        act::sequence(act::fadeIn(HALF_FLIP_SECONDS), act::fadeOut(HALF_FLIP_SECONDS)));
}

}  // namespace

Unification::~Unification() {
    if (_releaseResources) ArmatureStore::remove(AUDIENCE_FILE);
}

bool Unification::init() {
    if (!initWithUI("", true)) return false;
    // The sheet comes before the materials and the cells, which look their frames up by name.
    SpriteFrameCache::get().addSheet("MiniGames/Unification/images.plist");
    setBackground("MiniGames/Unification/Unify_BJ.jpg");
    seatAudience();
    _board = NinePatch::create("MiniGames/Unification/Case2_2.png", BOARD_MIDDLE);
    if (!_board) return false;
    _G_SetPosition(_board, CENTER.x, CENTER.y);
    addToContentLayer(_board, 0, 0);
    initMaterials();
    splitCell();
    setTouchEnable();
    preloadSounds({TAP_SOUND});
    return true;
}

int Unification::getCurrency() {
    // Whole gems only: 90 points give none, 100 give one.
    return _score / POINTS_PER_GEM;
}

void Unification::seatAudience() {
    if (!ArmatureStore::add(AUDIENCE_FILE)) return;
    _audience = Armature::create("Audience");
    if (!_audience) return;
    _G_SetPosition(_audience, CENTER.x, 0);
    addToBgLayer(_audience, 1, 0);
    MovementPlayer& children = _audience->getAnimation();
    children.play("watch");
    // When a movement ends, the audience goes back to watching; this is what follows the single
    // cheer in next().
    children.setCompleteHandler([&children] { children.play("watch"); });
}

void Unification::setTouchEnable() {
    const auto began = [this](const Touch& touch) {
        if (!_touchEnabled) return false;
        const auto touched = std::ranges::find_if(
            _cards, [&](const auto& card) { return card->containsWorldPoint(touch.location); });
        if (touched == _cards.end()) return false;
        Sprite* card = *touched;
        // Ice takes the tap and gives the sound, but nothing turns.
        if (card->getTag() == GIFT) touchGear();
        else if (card->getTag() != ICE) flipGrid(card);
        playSound(TAP_SOUND);
        return true;
    };
    listenToTouches({.began = began, .swallows = false});
}

// Dealing a board

void Unification::initMaterials() {
    constexpr int LAST = Materials_Name.size() - 1;
    const int a = WzUtility::getRandNum(0, LAST);
    // Starting with b equal to a makes the loop draw at least once, and it repeats until the two
    // kinds differ.
    int b = a;
    while (b == a) b = WzUtility::getRandNum(0, LAST);
    _nameA = Materials_Name[a];
    _nameB = Materials_Name[b];
    _frameA = SpriteFrameCache::get().getFrame(_nameA + ".png");
    _frameB = SpriteFrameCache::get().getFrame(_nameB + ".png");
    logDebug("A:%s", _nameA.c_str());
    logDebug("B:%s", _nameB.c_str());
}

void Unification::splitCell() {
    // The grid layer outlives its boards: the first call creates it, later ones empty it and let
    // it grow in. The counts must be zero here, since dealing adds to them.
    if (_gridLayer) growNewBoard();
    else createGrid();
    _board->setContentSize(CELL_SIZE[_boardLevel]);
    _gridLayer->setContentSize(gridSizeOf(CELL_SIZE[_boardLevel]));

    const int side = _boardLevel + SMALLEST_SIDE;
    // At level 0 the side is 2 and the grid is 239 - 20 = 219 high, so the pitch is (219 - 6) / 2
    // = 106.5 and the first tile's middle lies at 0.5 * 106.5 + 3 = 56.25.
    const float pitch = (_gridLayer->getContentSize().height - 2 * GRID_PADDING) / side;
    // No cell equals -1, so level 0 has no special card. Above it one cell at most is special, so
    // a gift and ice never share a board.
    const int special = _boardLevel > 0 ? WzUtility::getRandNum(0, side * side - 1) : -1;
    for (int cell = 0; cell < side * side; ++cell) {
        const int column = cell / side, row = cell % side;
        auto* tile = Sprite::createWithSpriteFrameName(
            WzUtility::isOddNumber(column + row) ? "Red_grid.png" : "purple_grid.png");
        Sprite* card = cell == special ? dealSpecial(cell) : dealCard(cell);
        if (!tile || !card) continue;
        tile->setPosition(Vec2(column + 0.5f, row + 0.5f) * pitch +
                          Vec2(GRID_PADDING, GRID_PADDING));
        _gridLayer->addChild(tile);
        // The card hangs on its tile, so emptying the grid layer takes both.
        addInMiddle(*tile, *card);
        _cards.emplace_back(card);
    }
}

void Unification::createGrid() {
    _gridLayer = LayerColor::create({0, 0, 0, 0});
    // With the anchor heeded, GRID_CENTER is the layer's middle whatever size splitCell() gives
    // it, and the layer grows from there.
    _gridLayer->setIgnoreAnchorForPosition(false);
    _gridLayer->setAnchorPoint(anchor::CENTER);
    _G_SetPosition(_gridLayer, GRID_CENTER.x, GRID_CENTER.y);
    addToContentLayer(_gridLayer, GRID_Z, 0);
}

void Unification::growNewBoard() {
    _gridLayer->removeAllChildren();
    const Action grow = act::scaleTo(GROW_SECONDS, 1);
    _board->setScale(0);
    _board->runAction(grow);
    _gridLayer->setScale(0);
    _gridLayer->runAction(act::sequence(grow, act::call([this] { _touchEnabled = true; })));
}

Sprite* Unification::dealSpecial(int cell) {
    constexpr int GIFT_DRAW = 1, ICE_DRAW = 2;
    // The draw runs up to the level: level 1 can give a gift but no ice, level 2 either, and a 0
    // or a 3 falls back to an ordinary card.
    const int draw = WzUtility::getRandNum(0, _boardLevel);
    // The gift is left out of both counts, so it doesn't keep a board from being solved.
    if (draw == GIFT_DRAW) return tagged(Sprite::createWithSpriteFrameName("gift.png"), GIFT);
    if (draw != ICE_DRAW) return dealCard(cell);
    // The ice counts for its kind, so that kind can't reach zero, and the board is solved by
    // turning the rest to match it.
    const bool isA = WzUtility::isOddNumber(cell);
    ++(isA ? _countA : _countB);
    return tagged(Sprite::createWithSpriteFrameName((isA ? _nameA : _nameB) + "_ice.png"), ICE);
}

// Outside every third cell the counts so far steer the draw: with four Bs dealt, 4 / 2 = 2 must
// exceed a draw from 0 to 4, so 0 and 1 give an A. With one B or none the half is 0, and the card
// is a B.
Sprite* Unification::dealCard(int cell) {
    // Every third card is an A, and the first of the others a B: no board is dealt solved.
    const bool isA = cell % 3 == 0 || _countB / 2 > WzUtility::getRandNum(0, _countB);
    ++(isA ? _countA : _countB);
    return tagged(Sprite::createWithSpriteFrame(isA ? _frameA : _frameB), isA ? CARD_A : CARD_B);
}

// Playing it

void Unification::flipGrid(Sprite* card) {
    // A card in mid-flip ignores further taps, so each change of its tag is counted before the
    // next one.
    if (card->countRunningActions() > 0) return;
    const bool becomesA = card->getTag() == CARD_B;
    card->setSpriteFrame(becomesA ? _frameA : _frameB);
    // Frame and tag change at once, the counts only when the animation ends 0.2 seconds later.
    card->setTag(becomesA ? CARD_A : CARD_B);
    flash(*card);
    card->runAction(act::sequence(act::scaleTo(HALF_FLIP_SECONDS, FLIP_SCALE),
                                  act::scaleTo(HALF_FLIP_SECONDS, 1),
                                  act::call([this, card] { countFlipped(*card); })));
}

void Unification::countFlipped(const Sprite& card) {
    // A flip that ends on a board already solved must not get into the next board's counts.
    if (!_touchEnabled) return;
    // A card that has become an A is taken from the Bs: with 3 As and 1 B, the flip of that B
    // gives 4 and 0, and the board is solved.
    const int towardA = card.getTag() == CARD_A ? 1 : -1;
    _countA += towardA;
    _countB -= towardA;
    if (_countA == 0 || _countB == 0) next();
}

void Unification::touchGear() {
    // On a tie the B cards turn. An iced card has a tag of its own and stays as it is.
    const int rarer = _countA < _countB ? CARD_A : CARD_B;
    for (const auto& card : _cards) {
        // _cards doesn't change while this loop runs: next() clears it from a callback at the end
        // of a flip, not from here.
        if (card->getTag() == rarer) flipGrid(card);
    }
}

void Unification::next() {
    if (_gameFinished) return;
    _touchEnabled = false;
    // The score is set, not added to: solving board 3 gives 3 * 10 = 30.
    _score = _boardNumber * POINTS_PER_BOARD;
    refreshScoreText();
    // _boardNumber is still that of the solved board: 2 / 3 = 0 keeps level 0, and 3 / 3 = 1 makes
    // board 4 the first of level 1. From board 10 on the level stays at 3, the last size.
    _boardLevel = std::min<int>(_boardNumber / BOARDS_PER_LEVEL, CELL_SIZE.size() - 1);
    ++_boardNumber;
    _countA = _countB = 0;
    // The solved cards stay on view, held by their tiles, until growNewBoard() empties the grid.
    _cards.clear();
    playScoreParticle(VisibleRect::center());
    if (_audience) _audience->getAnimation().play("cheer", Loop::Once);
    runAfter(ADMIRE_SECONDS, [this] {
        initMaterials();
        splitCell();
    });
}
