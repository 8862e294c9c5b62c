/*
 * Sets the broken bone with an animation that advances by taps, then lays the plate on it. The
 * animation stops at its frame events, a tap on the pliers lets it run on, and its completion ends
 * the step. Placing the plate ends the scene, and goTo3_4 removes both pictures before Level4_4
 * begins.
 */
#include "Classes/levels/level4/Level4_3.h"

#include "Classes/levels/level4/Level4_4.h"
#include "Classes/levels/steps/Steps.h"

using namespace steps;

namespace {

/// The bone of the skeleton that shows the tool itself.
constexpr char PLIERS_BONE[] = "pliers_33";

}  // namespace

bool Level4_3::init(Level4* root) {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    _root = root;
    // Must come before initModel, which creates the armature from this skeleton.
    _skeletons.load({"pliers"});
    initModel();
    initToolPage();
    return true;
}

void Level4_3::initModel() {
    _pliers = WzArmature::create("pliers");
    if (_pliers) {
        _G_SetPosition(_pliers, 320, 480, BorderType::DESIGN, BorderType::BOTTOM);
        _pliers->setScale(0.7f);
        addToContentLayer(_pliers, Level4::PICTURE_Z);
        cue(_pliers, "Animation1", {});
        // Only the tool's own bone is hidden. The rest of the skeleton stays in view until setBone
        // shows the pliers too.
        showDisplay(_pliers, PLIERS_BONE, false);
    }

    // The fallback is the same point as above, so the plate lies in the same place without the
    // skeleton.
    const Vec2 pliers = _pliers ? _pliers->getPosition()
                                : _G_GetPosition(320, 480, BorderType::DESIGN, BorderType::BOTTOM);
    _device = makePicture("Bone_device_2.png", pliers + Vec2(17, -56));
    if (!_device) return;
    _device->setVisible(false);
    addToContentLayer(_device, Level4::PICTURE_Z);
}

void Level4_3::initToolPage() {
    buildTray(*this,
              {.table = "Levels/Level4/level3_3_tools.csv",
               .pageHeight = 100,
               .startX = leftOfCenter(150),
               .gap = 40,
               .pan = std::nullopt},
              {_device.get(), _device.get()});
}

void Level4_3::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "pliers") setBone(tool, rect);
    else if (name == "device") placeDevice(tool, rect);
}

void Level4_3::setBone(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    playSound(sounds::CLINK);
    // Without their skeleton the bone is set at once.
    if (!_pliers) {
        finishStep(*this, tool);
        return;
    }
    showDisplay(_pliers, PLIERS_BONE, true);
    showIndicator(_pliers->getPosition() - Vec2(150, 150), Direction::Right);

    MovementPlayer& animation = _pliers->getAnimation();
    // Pauses at each frame event, whatever its name, and so splits the animation into parts that
    // each wait for a tap.
    animation.setFrameHandler([this](const std::string&) { _pliers->getAnimation().pause(); });
    // Touch is switched off with the pliers hidden, so that later taps no longer reach them.
    animation.setCompleteHandler([this, tool] {
        showDisplay(_pliers, PLIERS_BONE, false);
        _pliers->disableTouch();
        finishStep(*this, tool);
    });
    // The tool's own picture takes every tap, also while it works; only a waiting one goes on.
    _pliers->setTouchEnable([this](const Touch& touch) {
        if (!isOnBone(_pliers, PLIERS_BONE, touch)) return false;
        // A tap while the animation runs is still taken but has no effect, so quick tapping cannot
        // jump over a pause.
        if (_pliers->getAnimation().isPaused()) {
            _pliers->getAnimation().resume();
            playSound(sounds::CLICK);
        }
        return true;
    });
}

void Level4_3::placeDevice(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    if (_device) _device->setVisible(true);
    playSound(sounds::PLACE);
    // Half a second lets the plate be seen before the scene finishes.
    runAfter(0.5f, [this, tool] { finishScene(*this, tool); });
}

void Level4_3::skip() {
    CustomLevelLayer::skip();
    if (!isGameFinish()) Level4::IsAllGameFinished = false;
    goTo3_4();
}

void Level4_3::goTo3_4() {
    if (_pliers) _pliers->removeFromParent();
    if (_device) _device->removeFromParent();
    handOver<Level4_4>(*this, _root.get());
}
