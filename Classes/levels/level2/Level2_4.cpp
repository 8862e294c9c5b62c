/*
 * Runs the scene in which a cut is closed and dressed. init() adds the face and the cut, then
 * builds a tray whose tools all aim at that cut. When a tool enters its target, onToolEnterRect
 * picks the handler by the tool's name, and the handler passes the work on to a stitching, cream
 * or dragging helper or hangs a bag. The face may be missing and is checked before each use, while
 * a missing cut makes init() fail. The scene ends through skip(), which settles the level's
 * finished flag and then posts ALL_GAME_END.
 */
#include "Classes/levels/level2/Level2_4.h"

#include "Classes/levels/level2/CloseUp.h"
#include "Classes/levels/level2/Level2.h"
#include "Classes/levels/steps/Steps.h"
#include "engine/core/Notifications.h"
#include "engine/render/SpriteFrameCache.h"

using namespace steps;

namespace {

constexpr int BINDER_INDEX = 2;
constexpr int INFUSION_COUNT = 3;
constexpr float INFUSION_PITCH = 80;
constexpr float INFUSION_SECONDS = 0.5f;
/// The cream tube stands upright on the top of the cut, between the eyes and the HUD, and a little
/// smaller than under the magnifying glass.
constexpr float CREAM_SCALE = 0.75f;
constexpr Vec2 CREAM_ABOVE_CUT{-6, 8};

}  // namespace

bool Level2_4::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    SpriteFrameCache::get().addSheet("Levels/Level2/level2_images4.plist");
    setBackground("Levels/Level2/level1_2bg.jpg");
    initModel();
    // Every tool works on the incision.
    if (!_cut) return false;
    // Comes after initModel() because the tray copies _cut into its list of targets, one entry for
    // each tool.
    initToolPage();
    return true;
}

void Level2_4::initModel() {
    _face = level2::addFace(_background, "asleep");
    _cut = level2::addCut(*this);
}

void Level2_4::initToolPage() {
    buildTray(*this, {.table = "Levels/Level2/level2_4_tools.csv", .startX = 140, .gap = 20},
              std::vector<Target>(getToolsNumber(), _cut.get()));
    lowerLockBadge(*this, BINDER_INDEX, 20);
}

void Level2_4::onExit() {
    AudioHelper::getInstance()->stopAllSound();
    CustomLevelLayer::onExit();
}

void Level2_4::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() == "bb") playSound(sounds::POP);
}

// The binder leaves out the base class's release handling altogether, so here only its running
// actions and the looped sound are stopped.
void Level2_4::onToolUp(WzTool* tool, Vec2 point) {
    if (tool->getName() != "binder") return CustomLevelLayer::onToolUp(tool, point);
    // The arrow beside the roll must outlast the gesture that brought it.
    tool->stopAllActions();
    AudioHelper::getInstance()->stopLoopSound();
}

void Level2_4::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "stitches") sew(tool);
    else if (name == "bb") spreadCream(tool, rect);
    else if (name == "binder") setupGauze(tool);
    else if (name == "infusion") placeInfusion(tool, rect);
}

// The first stitch is placed relative to the cut's own position, 20 to the left and 60 down, so
// the seam follows if the cut is moved.
void Level2_4::sew(WzTool* tool) {
    _stitches.sew(*this, tool,
                  {.incision = _cut,
                   .first = _cut->getPosition() + Vec2(-20, -60),
                   .pitch = {0, -40},
                   .sound = sounds::SQUIRT});
}

void Level2_4::spreadCream(WzTool* tool, const std::string& rect) {
    const Rect cut = beginStep(*this, tool, rect);
    const Vec2 seam = cut.center();
    // Runs when the tube is squeezed out, long after this method has returned, so the seam's
    // position is captured by value. The smear appears even without a face, and "awake" begins
    // once "wake_up" has played.
    const auto soothe = [this, seam] {
        showPicture(*this, "cream_smear.png", seam, anchor::CENTER, 0);
        if (_face) playThen(_face, "wake_up", [this] { _face->getAnimation().play("awake"); });
    };
    _cream.start(tool, {.position = cut.at(anchor::TOP) + CREAM_ABOVE_CUT,
                        .turn = level2::CreamTube::UPRIGHT,
                        .scale = CREAM_SCALE,
                        .wound = seam,
                        .onSqueezedOut = soothe});
}

// The tool itself is only hidden. A separate touchable roll takes its place, and the player drags
// that one.
void Level2_4::setupGauze(WzTool* tool) {
    const Rect wound = useUp(tool, "wound");
    tool->setVisible(false);
    auto* roll = WzTouchableSprite::createWithSpriteFrameName("binder_u.png");
    if (!roll) return;
    roll->setName("gauze_roll");
    add2ToolsLayer(roll, IN_USE_Z);
    moveGauze(roll);
    dismissIndicator();
    showIndicator(wound.at(anchor::TOP) - Vec2(80, 0), Direction::Down);
}

void Level2_4::moveGauze(WzTouchableSprite* roll) {
    Sprite* strip = makePicture("binder_big.png", _cut->getPosition(), anchor::TOP);
    if (!strip) return;
    // The roll goes first, then the step is closed for whichever tool is current when the drag
    // ends, since no tool is passed in here.
    const auto tuckIn = [this, roll] {
        roll->removeFromParent();
        finishStep(*this, getCurrentTool());
    };
    const Gauze gauze{
        .roll = roll, .strip = strip, .window = {500, 400}, .way = DOWNWARD, .onDone = tuckIn};
    // One below the roll's z, so the roll is drawn in front of the strip it lays down.
    add2ToolsLayer(unroll(*this, _gauzeDrag, gauze), IN_USE_Z - 1);
}

// Hangs one bag for each entry into the cut and ends the scene after the third.
void Level2_4::placeInfusion(WzTool* tool, const std::string& rect) {
    takeFromHand(*this, tool);
    // The count is read before it is raised, so the bags hang from the top down: 80 * (1 - 0) =
    // 80, then 0, then -80 from the middle of the target.
    const float height = INFUSION_PITCH * static_cast<float>(1 - _infusionCount++);
    showPicture(*this, "infusion_big.png", tool->getBoneRect(rect).center() + Vec2(0, height));
    playSound(sounds::BANDAGE);
    runAfter(INFUSION_SECONDS, [this, tool] { onInfusionPlaced(tool); });
    if (_infusionCount < INFUSION_COUNT) return;

    // The tool gives up its target when the count reaches 3; a fourth bag would hang at 80 * (1 -
    // 3) = -160.
    tool->removeBoneRect(rect);
    if (_face) _face->getAnimation().play("beam");
    runAfter(INFUSION_SECONDS, [this, tool] { onInfusionsDone(tool); });
}

void Level2_4::onInfusionPlaced(WzTool* tool) {
    tool->setVisible(true);
}

void Level2_4::onInfusionsDone(WzTool* tool) {
    finishScene(*this, tool, 0.2f);
}

// The level's flag is written before the end is posted half a second later, so whoever listens for
// ALL_GAME_END finds it settled. A game that is already finished leaves the flag as it was.
void Level2_4::skip() {
    CustomLevelLayer::skip();
    if (!isGameFinish()) Level2::IsAllGameFinished = false;
    prepareCelebration(*this);
    runAfter(0.5f, [this] { postAllGameEnd(); });
}

void Level2_4::postAllGameEnd() {
    setVisible(false);
    Notifications::post(ALL_GAME_END);
}
