/*
 * Plays the scene in which a chip is pulled from the nose, cream is rubbed on and a splint is
 * laid. `init` loads the files, builds the wound and tweezers, then the tray that aims at them,
 * and last zooms in. The tweezers tool brings up the skeleton's own tweezers; the pull is then
 * done by touches on that skeleton, where finger moves, a frame event and the completion drive one
 * movement. `CreamTube` runs the cream step, and the splint ends the scene.
 */
#include "Classes/levels/level2/Level2_3.h"

#include "Classes/levels/level2/CloseUp.h"
#include "Classes/levels/level2/Level2_4.h"
#include "Classes/levels/steps/Steps.h"
#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrameCache.h"

using namespace steps;

namespace {

/// How much larger this scene's background is drawn than that of the others.
constexpr float CLOSER = 1.3f;
constexpr float INTRO_SECONDS = 0.3f;
/// From this frame on the chip is out, and the tweezers go on by themselves.
constexpr int CHIP_FREE_FRAME = 30;
/// The cream tube stands upright over the crack, between the eyes: leaning, it would cover an eye.
constexpr float CREAM_SCALE = 0.85f;
constexpr Vec2 CREAM_ABOVE_CRACK{-7, 9};

}  // namespace

bool Level2_3::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    _skeletons.load({"tweezers_nose", "nose_wound", "bb"});
    SpriteFrameCache::get().addSheet("Levels/Level2/level2_images3.plist");
    setBackground("Levels/Level2/level1_3bg.jpg");
    initModel();
    if (!_noseWound || !_tweezers) return false;
    initToolPage();
    zoomIn();
    return true;
}

void Level2_3::initModel() {
    // The face is a child of the background, so the scales multiply: at the start of the zoom it
    // is drawn at 0.5 x 1.3 = 0.65.
    if (Armature* face = level2::addFace(_background, "asleep")) face->setScale(CLOSER);

    _noseWound = Armature::create("nose_wound");
    _tweezers = WzArmature::create("tweezers_nose");
    if (!_noseWound || !_tweezers) return;
    _G_SetPosition(_noseWound, 320, 480);
    addToContentLayer(_noseWound);
    _noseWound->getAnimation().play("Animation1");

    _tweezers->setPosition(_noseWound->getPosition() + Vec2(25, 68));
    addToContentLayer(_tweezers);
    cue(_tweezers, "Animation1", {});
    _tweezers->getAnimation().goToFrame(1);
    showDisplay(_tweezers, "tweezers", false);
}

void Level2_3::initToolPage() {
    buildTray(*this, {.table = "Levels/Level2/level2_3_tools.csv", .startX = 180, .gap = 60},
              {_tweezers.get(), _noseWound.get(), _tweezers.get()});
}

void Level2_3::zoomIn() {
    if (!_background) return;
    auto* shade = LayerColor::create({0, 0, 0, 200});
    addToBgLayer(shade);
    // Wound and tweezers lie in the content layer and do not grow with the background, so they
    // stay out of sight until the zoom has ended.
    _noseWound->setVisible(false);
    _tweezers->setVisible(false);
    _background->setScale(0.5f);
    _background->runAction(act::sequence(act::scaleTo(INTRO_SECONDS, 1),
                                         act::call([this, shade] { onIntroZoomEnd(shade); })));
}

void Level2_3::onIntroZoomEnd(Node* shade) {
    shade->removeFromParent();
    _noseWound->setVisible(true);
    _tweezers->setVisible(true);
}

void Level2_3::onExit() {
    AudioHelper::getInstance()->stopAllSound();
    CustomLevelLayer::onExit();
}

void Level2_3::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() == "bb") playSound(sounds::POP);
}

void Level2_3::onToolUp(WzTool* tool, Vec2 point) {
    // The arrow that shows how to pull must outlast the gesture that brought the tweezers.
    if (tool->getName() != "tweezers") CustomLevelLayer::onToolUp(tool, point);
}

void Level2_3::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "tweezers") gripChip(tool, rect);
    else if (name == "bb") spreadCream(tool, rect);
    else if (name == "ridge") placeSplint(tool, rect);
}

void Level2_3::gripChip(WzTool* tool, const std::string& rect) {
    const Rect chip = useUp(tool, rect);
    tool->setVisible(false);
    dismissIndicator();
    // The arrow shows which way to pull, from the lower right of the chip: a chip at (320, 500)
    // puts it at (420, 400).
    showIndicator(chip.center() + Vec2(100, -100), Direction::DownLeft);
    showDisplay(_tweezers, "tweezers", true);
    playSound(sounds::CLINK);

    const auto ended = std::bind_front(&Level2_3::onTweezersTouchEnded, this);
    _tweezers->setTouchEnable(std::bind_front(&Level2_3::onTweezersTouchBegan, this),
                              std::bind_front(&Level2_3::onTweezersTouchMoved, this), ended, ended);
    MovementPlayer& pull = _tweezers->getAnimation();
    pull.setFrameHandler(std::bind_front(&Level2_3::onTweezersFrameEvent, this));
    pull.setCompleteHandler([this, tool] { onTweezersMovementEvent(tool); });
}

bool Level2_3::onTweezersTouchBegan(const Touch& touch) {
    if (!isOnBone(_tweezers, "tweezers", touch)) return false;
    playSound(sounds::CLICK);
    return true;
}

void Level2_3::onTweezersTouchMoved(const Touch& touch) {
    // Leftward or straight vertical moves pull; a move of (-3, 2) resumes the movement and (3, 2)
    // does nothing.
    if (touch.delta().x <= 0) _tweezers->getAnimation().resume();
}

void Level2_3::onTweezersTouchEnded(const Touch&) {
    MovementPlayer& pull = _tweezers->getAnimation();
    // Letting go at frame 29 halts the pull; from 30 on it runs to its end.
    if (pull.getCurrentFrame() < CHIP_FREE_FRAME) pull.pause();
}

void Level2_3::onTweezersFrameEvent(const std::string& event) {
    if (event != "1") return;
    // After this event the player has no more part in the pull, and the resume lets a paused
    // movement reach its completion, which ends the step.
    _tweezers->disableTouch();
    _tweezers->getAnimation().resume();
}

void Level2_3::onTweezersMovementEvent(WzTool* tool) {
    finishStep(*this, tool);
}

void Level2_3::spreadCream(WzTool* tool, const std::string& rect) {
    const Vec2 crack = beginStep(*this, tool, rect).center();
    Bone* soreness = _noseWound->getBone("nose_wound");
    // Rubbing may leave some soreness, so the end of the squeeze sets it to nothing.
    const auto heal = [soreness] {
        if (soreness) soreness->setOpacity(0);
    };
    // The turn cancels the tube's lean of 52 degrees. A crack at (320, 500) puts the tube at (313,
    // 509) while the stars stay on the crack.
    _cream.start(tool, {.position = crack + CREAM_ABOVE_CRACK,
                        .turn = level2::CreamTube::UPRIGHT,
                        .scale = CREAM_SCALE,
                        .wound = crack,
                        .onRub = [soreness] { fadeBone(soreness, 2); },
                        .onSqueezedOut = heal});
}

void Level2_3::placeSplint(WzTool* tool, const std::string& rect) {
    const Rect bone = beginStep(*this, tool, rect);
    playSound(sounds::PLACE);
    addToContentLayer(makePicture("ridge_big.png", bone.center() + Vec2(-12, 80)));
    // Leaves the splint in view for half a second before the scene ends.
    runAfter(0.5f, [this, tool] { onSplintPlaced(tool); });
}

void Level2_3::onSplintPlaced(WzTool* tool) {
    finishScene(*this, tool);
}

void Level2_3::skip() {
    CustomLevelLayer::skip();
    // A skip before the finish costs the celebration at the level's end.
    if (!isGameFinish()) Level2::IsAllGameFinished = false;
    goTo2_4();
}

void Level2_3::goTo2_4() {
    handOver<Level2_4>(*this);
    setVisible(false);
}
