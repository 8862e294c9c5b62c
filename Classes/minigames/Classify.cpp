/*
 * Runs a sorting game in which the lowest toy of a column is swiped toward its box.
 * isRightDirection compares the swipe with the box's direction, and putAway then scores, shrinks
 * the toy into the box, brings the column down and may open another box. A kind is an index shared
 * by _boxes, _doors, BOX_PLACES and UNIFORM_NAMES, and a toy is tied to its kind only by its node
 * name. Sorted toys go to _itemPool and come back through generateGear.
 */
#include "Classes/minigames/Classify.h"

#include <algorithm>
#include <cmath>

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/minigames/HintHand.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/ArmatureStore.h"

using namespaceWz::WzUtility;

namespace {

constexpr char SKELETON_FILE[] = "MiniGames/Classify/Classify.ExportJson";
constexpr char RIGHT_SOUND[] = "MiniGames/Sounds/Sort/correct.mp3";
constexpr char WRONG_SOUND[] = "MiniGames/Sounds/Sort/wrong.mp3";

constexpr int POINTS_PER_ITEM = 5, POINTS_PER_GEM = 25;
constexpr float SWIPE_WIDTH = 10;
constexpr float MOVE_SECONDS = 0.2f;

constexpr int COLUMN_LENGTH = 4;
constexpr float LOWEST_ITEM_Y = 297, ITEM_SPACING = 200;
constexpr float BOX_FROM_MIDDLE = 90;
constexpr float MARKER_Y = 186.5f, MACHINE_Y = 982;
constexpr int SHELVES_Z = -1, BOX_Z = 0, ITEM_Z = 50, MARKER_Z = 100, HINT_Z = 101;
/// From the lowest toy toward the upper right box; mirrored for the others.
constexpr Vec2 ARROW_OFFSET{94, 72}, HINT_SWIPE{140, 100};

struct BoxPlace {
    Vec2 direction;  ///< From the lowest toy; only the signs matter.
    float y;
    int sortsBefore;  ///< How many toys must have been sorted for it to show.
};

constexpr BoxPlace BOX_PLACES[] = {
    {{-1, -1}, 150, 0}, {{1, -1}, 150, 0}, {{-1, 1}, 350, 6}, {{1, 1}, 350, 13}};

/// The game stands on the window's bottom edge.
Vec2 onStage(float fromMiddle, float y) {
    return _G_GetPosition(DESIGN_SIZE.width / 2 + fromMiddle, y, BorderType::DESIGN,
                          BorderType::BOTTOM);
}

Vec2 mirrored(Vec2 offset, Vec2 direction) {
    return {offset.x * direction.x, offset.y * direction.y};
}

Sprite* createStanding(const std::string& frame, Vec2 position, Vec2 foot = anchor::BOTTOM) {
    auto* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(foot);
    sprite->setPosition(position);
    return sprite;
}

void shake(Armature& item) {
    item.getAnimation().play(item.getName() + "_shake", Loop::Once);
}

}  // namespace

Classify::~Classify() {
    if (_releaseResources) ArmatureStore::remove(SKELETON_FILE);
}

bool Classify::init() {
    if (!initWithUI("", true)) return false;
    SpriteFrameCache::get().addSheet("MiniGames/Classify/images.plist");
    furnish();
    // Must precede initBoxes, which copies the names to the boxes; the toys in turn take their
    // names from the boxes.
    shuffleKinds();
    initBoxes();
    ArmatureStore::add(SKELETON_FILE);
    for (int place = 0; place < COLUMN_LENGTH; ++place) generateGear(place);
    showHint();
    setTouchEnable();
    preloadSounds({RIGHT_SOUND, WRONG_SOUND});
    return true;
}

int Classify::getCurrency() {
    // Whole gems only: five toys make 25 points and one gem, and 120 points give 4.
    return _score / POINTS_PER_GEM;
}

void Classify::shuffleKinds() {
    constexpr int SWAPS = 2;
    for (int done = 0; done < SWAPS; ++done) {
        const int one = WzUtility::getRandNum(0, KIND_COUNT - 1);
        const int other = WzUtility::getRandNum(0, KIND_COUNT - 1);
        if (one != other) std::swap(UNIFORM_NAMES[one], UNIFORM_NAMES[other]);
    }
}

void Classify::furnish() {
    setBackground("MiniGames/Classify/Classify_BJ.jpg");
    // The background is centred, so what must line up with the boxes and the toys can't be part of
    // it. The machine hides the place at which a tall window would show new toys appear.
    addToContentLayer(createStanding("Shelves.png", onStage(0, 0)), SHELVES_Z, 0);
    addToContentLayer(createStanding("Machine.png", onStage(0, MACHINE_Y)), MARKER_Z, 0);
}

void Classify::initBoxes() {
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        const BoxPlace& place = BOX_PLACES[kind];
        const Vec2 corner = onStage(place.direction.x * BOX_FROM_MIDDLE, place.y);
        // Each box stands on its inner corner, so the gap between left and right stays 180
        // whatever the pictures' widths.
        const Vec2 foot = place.direction.x < 0 ? anchor::BOTTOM_RIGHT : anchor::BOTTOM_LEFT;
        auto* box = createStanding("Box_" + UNIFORM_NAMES[kind] + ".png", corner, foot);
        // An empty sprite fills in for a missing picture, so that the index in _boxes still equals
        // the kind.
        if (!box) box = Sprite::create();
        box->setName(UNIFORM_NAMES[kind]);
        box->setVisible(kind < _kindsInPlay);
        addToContentLayer(box, BOX_Z, 0);
        addArrow(*box, place.direction);
        _boxes.emplace_back(box);
        if (box->isVisible()) continue;
        _doors[kind] = createStanding("Doors.png", corner, foot);
        addToContentLayer(_doors[kind], BOX_Z, 0);
    }
    addToContentLayer(createStanding("Checked.png", onStage(0, MARKER_Y)), MARKER_Z, 0);
}

void Classify::addArrow(Sprite& box, Vec2 direction) {
    auto* arrow = Sprite::createWithSpriteFrameName("Arrow.png");
    if (!arrow) return;
    arrow->setFlippedX(direction.x < 0);
    arrow->setFlippedY(direction.y < 0);
    // Children are placed from the box's lower left corner. For the lower left box the arrow lands
    // 94 left of the middle, at height 297 - 72 = 225.
    arrow->setPosition(onStage(0, LOWEST_ITEM_Y) + mirrored(ARROW_OFFSET, direction) -
                       box.getBoundingBox().origin);
    box.addChild(arrow);
}

void Classify::showHint() {
    if (_hint || _items.empty()) return;
    const Vec2 direction = BOX_PLACES[kindOf(*_items.front())].direction;
    _hint = hintHand::swiping(onStage(0, LOWEST_ITEM_Y), mirrored(HINT_SWIPE, direction));
    addToContentLayer(_hint, HINT_Z, 0);
}

void Classify::setTouchEnable() {
    const auto follow = [this](const Touch& touch) {
        // Points against the finger's motion, which is why isRightDirection looks for opposite
        // signs.
        const Vec2 backward = touch.start - touch.location;
        // Only sideways travel counts toward the width, so a purely vertical swipe is never
        // judged.
        if (isGamePaused() || _swipeJudged || std::abs(backward.x) <= SWIPE_WIDTH) return;
        _swipeJudged = true;
        isRightDirection(backward);
    };
    const auto lift = [this](const Touch&) { _swipeJudged = false; };
    listenToTouches({.began = [](const Touch&) { return true; },
                     .moved = follow,
                     .ended = lift,
                     .cancelled = lift,
                     .swallows = false});
}

void Classify::generateGear(int place) {
    const Ptr<Armature> item = _itemPool.get() ? _itemPool.get() : Armature::create("Classify");
    _itemPool.pop();
    if (!item) return;
    _items.push_back(item);
    // The first four places reach from 297 up to 897. Place 4, where moveDown puts new toys, lies
    // at 1097, above the machine's foot at 982.
    item->setPosition(onStage(0, LOWEST_ITEM_Y + static_cast<float>(place) * ITEM_SPACING));
    addToContentLayer(item, ITEM_Z, 0);

    const int kind = WzUtility::getRandNum(0, _kindsInPlay - 1);
    _kindsSeen |= 1 << kind;
    item->setName(_boxes[kind]->getName());
    // The name must be set by now, since it selects the animation. Pausing at once leaves the toy
    // posed at the start of its shake.
    shake(*item);
    item->getAnimation().pause();
}

int Classify::kindOf(const Node& item) const {
    const auto box = std::ranges::find_if(
        _boxes, [&item](const auto& it) { return it->getName() == item.getName(); });
    // With no match this is the size of _boxes, which callers would use as an index, so a toy in
    // _items must bear a box's name.
    return static_cast<int>(box - _boxes.begin());
}

bool Classify::isRightDirection(Vec2 backward) {
    if (_items.empty()) return false;
    Armature* item = _items.front();
    const int kind = kindOf(*item);
    const Vec2 way = BOX_PLACES[kind].direction;
    // A swipe from (100, 300) to (115, 290) gives backward (-15, 10); for the lower right box, (1,
    // -1), both products are negative and it is right. A level swipe gives a zero and counts as
    // wrong.
    if (backward.x * way.x < 0 && backward.y * way.y < 0) {
        putAway(item, _boxes[kind]->getBoundingBox().center());
        return true;
    }
    shake(*item);
    playSound(WRONG_SOUND);
    showHint();
    return false;
}

void Classify::putAway(Armature* item, Vec2 box) {
    _score += POINTS_PER_ITEM;
    refreshScoreText();
    playScoreParticle(box);
    playSound(RIGHT_SOUND);
    if (_hint) _hint->removeFromParent();
    _hint = nullptr;
    // Leaves the column before moveDown, which would otherwise slide this toy as well.
    _items.pop_front();
    moveDown();

    const auto recycle = [this, item] {
        // Pooled before it leaves its parent, whose reference may be the last one.
        _itemPool.push(item);
        item->removeFromParent();
        item->setName("");
        item->setScale(1);
    };
    item->stopAllActions();  // After a quick swipe it is still on its way down.
    item->runAction(
        act::sequence(act::together(act::moveTo(MOVE_SECONDS, box), act::scaleTo(MOVE_SECONDS, 0)),
                      act::call(recycle)));
}

void Classify::moveDown() {
    // The new toy enters one place too high, so that the shared slide brings it to the top place.
    generateGear(COLUMN_LENGTH);
    // Toys that are still sliding lag behind their places, but their moves add up.
    for (const auto& item : _items) item->runAction(act::moveBy(MOVE_SECONDS, {0, -ITEM_SPACING}));
    ++_sortedCount;
    openBoxWhenDue();
}

void Classify::openBoxWhenDue() {
    if (_kindsInPlay == KIND_COUNT) return;
    // One bit per kind: with two in play the mask is 3, which needs bits 0 and 1. The third box
    // then also waits for six sorted toys.
    const bool everyKindSeen = _kindsSeen == (1 << _kindsInPlay) - 1;
    if (!everyKindSeen || _sortedCount < BOX_PLACES[_kindsInPlay].sortsBefore) return;
    if (_doors[_kindsInPlay]) _doors[_kindsInPlay]->removeFromParent();
    _boxes[_kindsInPlay++]->setVisible(true);
}
