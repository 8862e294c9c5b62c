/*
 * Plays the cutting scene on pictures that belong to the root layer. Strokes of the cotton bring
 * out the iodine, a drag moves the knife along the incision, and the second pair of scissors opens
 * the cut and ends the scene. initModel measures the length that the knife later needs, and
 * moveScissors needs the pictures left by both scissors steps. goTo1_3 gives the root's pictures
 * their final look before Level4_3 takes over, whether or not the steps were played.
 */
#include "Classes/levels/level4/Level4_2.h"

#include "Classes/levels/level4/Level4_3.h"
#include "Classes/levels/steps/Steps.h"

using namespace steps;

namespace {

constexpr int KNIFE_INDEX = 1;
constexpr float IODINE_PER_STROKE = 4;
/// How much of the incision's picture the knife need not travel.
constexpr float CUT_MARGIN = 20;
constexpr float CUT_SLOPE = 0.15f;
constexpr float SPREAD_SECONDS = 0.9f;
constexpr float SECONDS_BEFORE_REWARD = 0.5f;
// The upper pair moves by this and the lower pair by its opposite, so the gap between them grows
// by 10.
constexpr Vec2 SPREAD{0, 5};

/// At its full size the picture stays where it is.
void anchorInMiddle(Node* picture) {
    // An anchor of (0.05, 0.15) gives a shift of (0.45, 0.35), so a picture of 200 by 40 moves its
    // position by (90, 14). The scale is not taken into account. A second call finds a shift of
    // zero and changes nothing, which lets both moveScissors and goTo1_3 call this.
    const Vec2 shift = anchor::CENTER - picture->getAnchorPoint();
    const Size size = picture->getContentSize();
    picture->setAnchorPoint(anchor::CENTER);
    picture->setPosition(picture->getPosition() +
                         Vec2(shift.x * size.width, shift.y * size.height));
}

}  // namespace

bool Level4_2::init(Level4* root) {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    // Stored first, because both calls below read the root's pictures.
    _root = root;
    initModel();
    initToolPage();
    return true;
}

void Level4_2::initModel() {
    Sprite* hand = _root->getHand();
    // Without the hand there is no stain, and the cut length stays 0.
    if (!hand) return;
    _iodine = makePicture("nose_iodo.png", {320, 80});
    if (_iodine) {
        // Starts fully transparent and gains opacity with the strokes of the cotton.
        _iodine->setOpacity(0);
        hand->addChild(_iodine);
    }
    if (const Sprite* incision = _root->getIncision()) {
        // The incision is a child of the hand, so its width is scaled like the hand. At a scale of
        // 0.58, a picture 300 wide gives 300 * 0.58 - 20 = 154.
        _cutLength = incision->getContentSize().width * hand->getScale() - CUT_MARGIN;
    }
}

void Level4_2::initToolPage() {
    buildTray(*this,
              {.table = "Levels/Level4/level3_2_tools.csv",
               .pageHeight = 150,
               .startX = leftOfCenter(200),
               .gap = 40,
               .pan = std::nullopt},
              {_iodine.get(), _root->getIncision(), _root->getWound(), _root->getWound()});
    lowerLockBadge(*this, KNIFE_INDEX, 20);
}

void Level4_2::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "knife") placeKnife(tool, rect);
    else if (name == "scissors1") placeFirstScissors(tool, rect);
    else if (name == "scissors2") placeSecondScissors(tool, rect);
}

void Level4_2::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() != "cotton") return;
    showRubbingHints(*this, tool, _iodine.get());
}

void Level4_2::onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) {
    if (tool->getName() == "cotton") paintIodine(tool, rect);
}

void Level4_2::paintIodine(WzTool* tool, const std::string& rect) {
    // The wound and the stain use the same amount per stroke, so they change in step.
    fadeNode(_root->getWound(), IODINE_PER_STROKE);
    rub(*this, tool, rect, {.surface = _iodine, .opacityStep = IODINE_PER_STROKE});
}

void Level4_2::placeKnife(WzTool* tool, const std::string& rect) {
    const Rect line = beginStep(*this, tool, rect);
    playSound("Sounds/Level1/stab.mp3");
    // Without the incision there is nothing to cut along.
    if (!_root->getIncision()) return;
    auto* knife = WzTouchableSprite::createWithSpriteFrameName("l2_knife_d_u.png");
    if (!knife) return;
    knife->setName("knife_in_use");
    knife->setRotation(15);
    // The knife is placed by a point near its upper right corner, and it also turns about that
    // point.
    knife->setAnchorPoint({0.85f, 1});
    knife->setPosition(line.origin + Vec2(-10, 15));
    add2ToolsLayer(knife, IN_USE_Z);
    setKnifeEvent(knife, tool);
    showIndicator(line.at(anchor::TOP) + Vec2(0, 10), Direction::Right);
}

void Level4_2::setKnifeEvent(WzTouchableSprite* knife, WzTool* tool) {
    const auto wince = [this] {
        _root->playBody("hurt");
        playSound(sounds::OUCH);
        runAfter(0.5f, [] { playSound(sounds::SWAB); });
    };
    // The drag state is a member because the dragging goes on long after this method has returned.
    cut(*this, tool, _knifeDrag,
        {.knife = knife,
         .incision = _root->getIncision(),
         .way = RIGHTWARD,
         .slope = CUT_SLOPE,
         .length = _cutLength,
         .onGrab = wince,
         .onDone = [this] { _root->playBody("default"); }});
}

Sprite* Level4_2::placeScissors(WzTool* tool, const std::string& rect, const std::string& frame,
                                Vec2 anchorPoint) {
    const Vec2 position = beginStep(*this, tool, rect).center() - Vec2(10, 0);
    playSound(sounds::PLACE);
    return showPicture(*this, frame, position, anchorPoint, 0);
}

void Level4_2::placeFirstScissors(WzTool* tool, const std::string& rect) {
    _upperScissors = placeScissors(tool, rect, "l2_scissors1.png", {0.67f, 0.07f});
    // The first pair is done as soon as it is placed. The second is done only when the cut has
    // finished opening.
    setToolDoneWithoutImage(tool, true);
}

void Level4_2::placeSecondScissors(WzTool* tool, const std::string& rect) {
    _lowerScissors = placeScissors(tool, rect, "l2_scissors2.png", {0.35f, 0.8f});
    moveScissors(tool);
}

void Level4_2::moveScissors(WzTool* tool) {
    _root->playBody("hurt");
    if (Sprite* wound = _root->getWound()) wound->setVisible(false);
    playSound(sounds::SWAB);
    // If either picture is missing neither moves, but the incision below still opens.
    if (_upperScissors && _lowerScissors) {
        _upperScissors->runAction(act::moveBy(SPREAD_SECONDS, SPREAD));
        _lowerScissors->runAction(act::moveBy(SPREAD_SECONDS, -SPREAD));
    }
    // Once the cut is open the scene ends, even if the table gave the scissors a target more.
    const auto opened = [this, tool] {
        _root->playBody("default");
        setToolDoneWithoutImage(tool, false);
        setGameFinish(false, SECONDS_BEFORE_REWARD);
    };
    Sprite* incision = _root->getIncision();
    if (!incision) return;
    // Must come before the scaling, or the cut would grow from its corner and not evenly to both
    // sides.
    anchorInMiddle(incision);
    // The width stays at 1 and the height doubles, in the same time as the scissors take to move
    // apart. Only then does the closing call run.
    incision->runAction(act::sequence(act::scaleTo(SPREAD_SECONDS, 1, 2), act::call(opened)));
}

void Level4_2::skip() {
    CustomLevelLayer::skip();
    if (!isGameFinish()) Level4::IsAllGameFinished = false;
    goTo1_3();
}

void Level4_2::goTo1_3() {
    // A cut that was skipped halfway hurts no more.
    _root->playBody("default");
    // After a skip, too, the larger frames are centred on the cut.
    if (Sprite* incision = _root->getIncision()) {
        // Must come before the frame is changed, because the shift is worked out from the size of
        // the present frame.
        anchorInMiddle(incision);
        incision->setSpriteFrame("needle_2.png");
        // Takes back the doubled height that moveScissors leaves behind.
        incision->setScale(1);
        incision->setVisible(true);
    }
    // Hidden and not removed: Level4_4 still reads its position to place the gauze.
    if (Sprite* wound = _root->getWound()) wound->setVisible(false);
    handOver<Level4_3>(*this, _root.get());
}
