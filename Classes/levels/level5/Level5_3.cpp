#include "Classes/levels/level5/Level5_3.h"

#include "Classes/levels/level5/Chest.h"
#include "Classes/levels/level5/Level5_4.h"
#include "Classes/levels/steps/Steps.h"
#include "engine/render/SpriteFrameCache.h"

using namespace steps;

namespace {

constexpr int BONE_Z = 50;
constexpr float PATIENT_Y = 1080;
constexpr float PATIENT_SCALE = 1.4f;
constexpr float VIEWER_Y = 280;
constexpr int PLIERS_TAPS = 3;
constexpr int FIRST_PLIERS_FRAME = 3;

}  // namespace

bool Level5_3::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    SpriteFrameCache::get().addSheet("Levels/Level5/level1_images3.plist");
    _skeletons.load({"bb"});
    initModel();
    initToolPage();
    return true;
}

void Level5_3::initModel() {
    level5::hangBackdrop(*this, "Levels/Level5/level1_bg3.jpg");
    addPatient();
    const Vec2 position = _G_GetPosition(500, 330, BorderType::DESIGN, BorderType::BOTTOM);
    _boneImage = makePicture("tweezers_1.png", position, anchor::BOTTOM);
    addToContentLayer(_boneImage.get(), BONE_Z);
}

/// The background is the same for every child, and holds to another edge than the bone does.
void Level5_3::addPatient() {
    if (auto* patient = Armature::create(level5::bodyName())) {
        level5::standAt(patient, PATIENT_Y);
        patient->setScale(PATIENT_SCALE);
        patient->getAnimation().play("default_2");
        showDisplay(patient, "heart", false);
        showDisplay(patient, "syringe_0", false);
        addToContentLayer(patient);
    }
    auto* viewer = Sprite::create("Levels/Level5/rib_viewer.png");
    if (!viewer) return;
    viewer->setAnchorPoint(anchor::BOTTOM);
    level5::standAt(viewer, VIEWER_Y);
    addToContentLayer(viewer);
}

void Level5_3::initToolPage() {
    buildTray(*this,
              {.table = "Levels/Level5/level1_3_tools.csv", .startX = leftOfCenter(200), .gap = 40},
              std::vector<Target>(getToolsNumber(), _boneImage.get()));
}

void Level5_3::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "tweezers") liftFragment(tool, rect);
    else if (name == "pliers") gripBone(tool, rect);
    else if (name == "bb") spreadCream(tool, rect);
}

void Level5_3::liftFragment(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    playSound(sounds::CLINK);
    Sprite* tweezers = nullptr;
    if (_boneImage) {
        _boneImage->setSpriteFrame("bone_1.png");
        tweezers = showPicture(*this, "tweezers_2.png", _boneImage->getPosition() + Vec2(0, 30),
                               anchor::BOTTOM);
    }
    if (!tweezers) {
        finishStep(*this, tool);
        return;
    }
    tweezers->runAction(
        act::sequence(act::delay(0.2f), act::together(act::moveBy(1, {-80, -80}), act::fadeOut(1)),
                      act::call([this, tool] { finishStep(*this, tool); }), act::removeSelf()));
}

void Level5_3::gripBone(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    playSound(sounds::CLINK);
    auto* pliers = WzTouchableSprite::createWithSpriteFrameName("pliers_2_3.png");
    if (!pliers || !_boneImage) return;
    _boneImage->setVisible(false);  // The pliers' pictures show the bone too.
    pliers->setAnchorPoint({0.5f, 0.75f});
    pliers->setPosition(_boneImage->getPosition() + Vec2(0, 40));
    add2ToolsLayer(pliers, IN_USE_Z);
    showIndicator(pliers->getPosition() - Vec2(100, 80), Direction::Down);
    pliers->setTouchEnable([this, pliers, tool](const Touch& touch) {
        if (_pliersTaps >= PLIERS_TAPS || !pliers->containsWorldPoint(touch.location)) return false;
        squeezePliers(pliers, tool);
        return true;
    });
}

void Level5_3::squeezePliers(Sprite* pliers, WzTool* tool) {
    playSound(sounds::CLICK);
    pliers->setSpriteFrame(format("pliers_%d.png", FIRST_PLIERS_FRAME + _pliersTaps));
    if (++_pliersTaps < PLIERS_TAPS) return;
    dismissIndicator();
    pliers->runAfter(0.5f, [this, pliers, tool] {
        pliers->removeFromParent();
        onBoneSet(tool);
    });
}

void Level5_3::onBoneSet(WzTool* tool) {
    if (_boneImage) {
        _boneImage->setSpriteFrame("bone_2.png");
        _boneImage->setVisible(true);
    }
    // Before the next tool's chime, which would be cut off too.
    AudioHelper::getInstance()->stopAllSound();
    finishStep(*this, tool);
}

void Level5_3::spreadCream(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    Armature* tube =
        _boneImage ? showSkeleton(*this, "bb", _boneImage->getPosition() + Vec2(-35, 40)) : nullptr;
    const auto putAway = [this, tool, tube] {
        tool->setVisible(true);
        if (tube) tube->removeFromParent();
        finishScene(*this, tool);
    };
    if (!tube) return putAway();
    cue(tube, "Animation1", [this, tube, putAway] {
        sparkle(*this, tube->getPosition() + Vec2(35, 0));
        if (_boneImage) _boneImage->setSpriteFrame("bone_3.png");
        runAfter(0.5f, putAway);
    });
    resumeSoon(tube, [] { playSound(sounds::CREAM); });
}

void Level5_3::skip() {
    CustomLevelLayer::skip();
    if (!isGameFinish()) Level5::IsAllGameFinished = false;
    goTo1_4();
}

void Level5_3::goTo1_4() {
    setVisible(false);
    handOver<Level5_4>(*this);
}
