/*
 * Plays the opening of the nose on one skeleton, `_potion`, at which all four tools aim. Cotton
 * rubs iodine on while it moves; the knife and the two pairs of scissors act once they enter their
 * target. The knife is replaced by a separate sprite that the player drags along `_cut`, and the
 * widening of `_cut` after the second scissors ends the scene. `skip` hands over to the next
 * scene.
 */
#include "Classes/levels/level2/Level2_2.h"

#include "Classes/levels/level2/CloseUp.h"
#include "Classes/levels/level2/Level2_3.h"
#include "Classes/levels/steps/Steps.h"
#include "engine/render/SpriteFrameCache.h"

using namespace steps;

namespace {

constexpr float SPREAD_SECONDS = 0.9f;
constexpr float SECONDS_BEFORE_REWARD = 0.5f;

}  // namespace

bool Level2_2::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    // The skeleton and the sheet must be loaded before `initModel` creates nodes from them.
    _skeletons.load({"nosePotion"});
    SpriteFrameCache::get().addSheet("Levels/Level2/level2_images2.plist");
    setBackground("Levels/Level2/level1_2bg.jpg");
    prefetch({"Levels/Level2/level1_3bg.jpg"});
    initModel();
    if (!_potion) return false;
    initToolPage();
    return true;
}

void Level2_2::initModel() {
    _face = level2::addFace(_background, "awake");
    _potion = Armature::create("nosePotion");
    if (!_potion) return;
    _potion->setPosition(level2::cutCenter());
    addToContentLayer(_potion);
    _potion->getAnimation().play("Animation1");
    // The iodine starts fully transparent, so that painting can bring it out.
    if (Sprite* iodine = _potion->getDisplay("swabs_1")) iodine->setOpacity(0);
    showDisplay(_potion, "cut_1", false);

    _cut = level2::addCut(*this);
    if (_cut) _cut->setVisible(false);
}

void Level2_2::initToolPage() {
    buildTray(*this, {.table = "Levels/Level2/level2_2_tools.csv", .startX = 200, .gap = 20},
              std::vector<Target>(getToolsNumber(), _potion.get()));
}

void Level2_2::onExit() {
    AudioHelper::getInstance()->stopAllSound();
    CustomLevelLayer::onExit();
}

void Level2_2::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() == "cotton") showRubbingHints(*this, tool, _potion.get());
    if (tool->getName() != "scissors2") return;
    // The first pair lies on the left, where the usual arrow would be.
    dismissIndicator();
    const Rect cut = tool->getBoneRect(tool->getBoneName());
    // The arrow stands 20 to the right of the cut and points left: a right edge at x 400 puts it
    // at 420.
    showIndicator(cut.at(anchor::RIGHT) + Vec2(20, 0), Direction::Left);
}

void Level2_2::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "knife") placeKnife(tool, rect);
    else if (name == "scissors1") placeFirstScissors(tool, rect);
    else if (name == "scissors2") placeSecondScissors(tool, rect);
}

void Level2_2::onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) {
    if (tool->getName() == "cotton") paintIodine(tool, rect);
}

void Level2_2::paintIodine(WzTool* tool, const std::string& rect) {
    const Rubbing iodine{.surface = _potion->getDisplay(rect),
                         .opacityStep = 4,
                         .soundInterval = 0.7f,
                         .soundCount = 1};
    // `rub` comes first in the condition, so the rubbing goes on even when there is no face to put
    // to sleep.
    if (!rub(*this, tool, rect, iodine) || !_face) return;
    playThen(_face, "doze_off", [this] { _face->getAnimation().play("asleep"); });
}

void Level2_2::placeKnife(WzTool* tool, const std::string& rect) {
    const Rect line = beginStep(*this, tool, rect);
    // This loop has no end of its own: `onDone` in `setKnifeEvent` stops it.
    AudioHelper::getInstance()->playLoopSound(sounds::SWAB, 1.5f, AudioHelper::ENDLESS);
    // Without the incision there is nothing to cut, and the knife does not come.
    if (!_cut) return;
    auto* knife = WzTouchableSprite::createWithSpriteFrameName("l2_knife_u.png");
    if (!knife) return;
    knife->setName("knife_in_use");
    knife->setRotation(15);
    knife->setAnchorPoint({0.9f, 0.9f});
    // This places the anchor, near the picture's upper right corner. With a target of middle x 320
    // and top y 700 it lies at (302, 600).
    knife->setPosition(line.midX() - 18, line.maxY() - 100);
    add2ToolsLayer(knife, IN_USE_Z);
    setKnifeEvent(knife);
    showIndicator(level2::cutCenter() + Vec2(24, 0), Direction::Down);
}

void Level2_2::setKnifeEvent(WzTouchableSprite* knife) {
    // The tool passed on is the one from the tray, found by name; `knife` is the sprite that is
    // dragged. The drag is as long as the incision is high.
    cut(*this, getToolByName("knife"), _knifeDrag,
        {.knife = knife,
         .incision = _cut,
         .way = DOWNWARD,
         .length = _cut->getContentSize().height,
         .onDone = [] { AudioHelper::getInstance()->stopLoopSound(); }});
}

Sprite* Level2_2::layScissors(WzTool* tool, const std::string& rect, Vec2 anchorPoint) {
    const Rect cut = beginStep(*this, tool, rect);
    playSound(sounds::PLACE);
    // The tool `scissors1` gets the picture l2_scissors1.png. The callers pass opposite anchors,
    // right and left, so the two pairs extend to opposite sides.
    return showPicture(*this, "l2_" + tool->getName() + ".png", cut.center() - Vec2(0, 50),
                       anchorPoint, 0);
}

void Level2_2::placeFirstScissors(WzTool* tool, const std::string& rect) {
    _firstScissors = layScissors(tool, rect, anchor::RIGHT);
    setToolDoneWithoutImage(tool, true);
}

void Level2_2::placeSecondScissors(WzTool* tool, const std::string& rect) {
    _secondScissors = layScissors(tool, rect, anchor::LEFT);
    moveScissors(tool);
}

/// Without the incision, nothing opens and the scene does not end.
void Level2_2::moveScissors(WzTool* tool) {
    if (_firstScissors && _secondScissors) {
        _firstScissors->runAction(act::moveBy(SPREAD_SECONDS, {-5, 0}));
        _secondScissors->runAction(act::moveBy(SPREAD_SECONDS, {5, 0}));
    }
    if (!_cut) return;
    // The end hangs on this action of `_cut`, not on the scissors. A cut 40 wide opens to 60 in
    // the 0.9 seconds that the scissors move apart.
    _cut->runAction(act::sequence(act::scaleTo(SPREAD_SECONDS, 1.5f, 1),
                                  act::call([this, tool] { onScissorsClosed(tool); })));
}

/// The cut is open, so the scene ends even if the table gave the scissors a target more.
void Level2_2::onScissorsClosed(WzTool* tool) {
    setToolDoneWithoutImage(tool, false);
    setGameFinish(false, SECONDS_BEFORE_REWARD);
}

void Level2_2::skip() {
    CustomLevelLayer::skip();
    if (!isGameFinish()) Level2::IsAllGameFinished = false;
    goTo2_3();
}

void Level2_2::goTo2_3() {
    handOver<Level2_3>(*this);
    setVisible(false);
}
