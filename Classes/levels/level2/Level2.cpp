/*
 * Runs the first scene of the nose operation and, as the level's root, its ending. `init` builds
 * the patient before the tray, since the tools aim at the skeleton; tool events are then sent by
 * tool name to one method per step. `goTo2_2` hides the patient and hands over to the next scene,
 * while `allGameEnd` shows this one again, celebrates or not, and leaves for the map.
 * `IsAllGameFinished` is static, and later scenes clear it too.
 */
#include "Classes/levels/level2/Level2.h"

#include "Classes/levels/level2/CloseUp.h"
#include "Classes/levels/level2/Level2_2.h"
#include "Classes/levels/steps/Steps.h"

using namespace steps;

namespace {

constexpr char BACKGROUND[] = "Levels/Level2/BG_level_2.png";
constexpr float SECONDS_BEFORE_ENDING = 0.1f;
constexpr float SECONDS_WITHOUT_CELEBRATION = 0.6f;
/// The patient in bed holds to the design area; a tall window shows the ward above the bed.
constexpr Vec2 BED{320, 590};
/// The syringe leans down and away from the face; the arrow points down at its barrel.
constexpr Vec2 SYRINGE_TO_ARROW{-131, -7};

}  // namespace

void Level2::loadResourcesAsync() {
    // Set before the skeletons are queued below, and used again by `initModel`.
    _bodyName = format("level2_Body_%d", _model);
    CustomLevelLayer::loadResourcesAsync();
    addImageAsync(BACKGROUND);
    addSheetAsync("Levels/Level2/level2_images1");
    _skeletons.loadAsync(*this, {_bodyName, "syringe", level2::faceName()});
}

bool Level2::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    setBackground(BACKGROUND);
    initModel();
    // The tray needs the patient as its target, so without one the building stops here.
    if (!_body) return false;
    initToolPage();
    prefetch({"Levels/Level2/level1_2bg.jpg", "Levels/Level2/level2_images2.png",
              _skeletons.pictureOf("nosePotion")});
    return true;
}

void Level2::initModel() {
    _body = Armature::create(_bodyName);
    if (!_body) return;
    _G_SetPosition(_body, BED.x, BED.y);
    addToContentLayer(_body);
    _body->getAnimation().play("normal");
}

void Level2::initToolPage() {
    // The same target is repeated for all five tools.
    buildTray(*this,
              {.table = "Levels/Level2/level2_1_tools.csv", .startX = leftOfCenter(250), .gap = 20},
              std::vector<Target>(getToolsNumber(), _body.get()));
    _xray.prepare();
}

void Level2::onEnter() {
    CustomLevelLayer::onEnter();
    openLevel(*this, "wardel1.0_core_nosesurgery", std::bind_front(&Level2::allGameEnd, this));
}

void Level2::onExit() {
    closeLevel(*this);
    AudioHelper::getInstance()->stopAllSound();
    CustomLevelLayer::onExit();
}

// The ice pack is missing here because it works while it moves, in `onToolMoveInRect`.
void Level2::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "xray") takeXray(tool);
    else if (name == "syringe") inject(tool, rect);
    else if (name == "cloth") spreadCloth(tool, rect);
    else if (name == "light") switchOnLamp(tool, rect);
}

void Level2::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() != "icepack") return;
    showRubbingHints(*this, tool, _body.get());
}

void Level2::onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) {
    if (tool->getName() == "icepack") coolSwelling(tool, rect);
}

void Level2::takeXray(WzTool* tool) {
    // Without its film the tool stays in the hand, and may be tried again.
    if (_xray.hasFilm()) _xray.show(*this, tool, _body->getPosition(), Xray::Hum::Once);
}

void Level2::inject(WzTool* tool, const std::string& rect) {
    const Rect nose = beginStep(*this, tool, rect);
    _body->getAnimation().play("sorely_nose", Loop::Forever);
    const auto yelpOnce = [this] {
        // `exchange` returns the old value and stores false, so the first tap cries out and later
        // taps are silent.
        if (std::exchange(_firstSyringeTap, false)) playSound(sounds::OUCH);
    };
    // The qualifier picks the helper, as this method has the same name. With the nose centred at
    // (320, 600) the syringe goes to (235, 600) and the arrow to (189, 593).
    steps::inject(*this, tool,
                  {.position = nose.center() - Vec2(85, 0),
                   .arrow = nose.center() + SYRINGE_TO_ARROW,
                   .onTap = yelpOnce,
                   .onDone = [this] { _body->getAnimation().play("normal"); }});
}

void Level2::coolSwelling(WzTool* tool, const std::string& rect) {
    // The negative step makes the swelling fainter as it is rubbed; the iodine of the next scene
    // uses a positive one.
    const Rubbing ice{.surface = _body->getDisplay(rect),
                      .opacityStep = -2,
                      .soundInterval = 0.7f,
                      .soundCount = 1};
    if (rub(*this, tool, rect, ice)) _body->getAnimation().play("relieved");
}

void Level2::spreadCloth(WzTool* tool, const std::string& rect) {
    const Rect face = useUp(tool, rect);
    playSound(sounds::PLACE);
    // When this returns false the cloth is not laid and the tool stays visible.
    if (!setToolDoneWithoutImage(tool, true)) return;
    tool->setVisible(false);
    _cloth = makePicture("cloth_nose.png", face.center());
    addToContentLayer(_cloth);
}

void Level2::switchOnLamp(WzTool* tool, const std::string& rect) {
    const Rect nose = useUp(tool, rect);
    playSound(sounds::LAMP);
    if (!finishScene(*this, tool)) return;
    tool->setVisible(false);
    _light = makePicture("light.png", nose.center() + Vec2(40, 0), {0.25f, 0.25f});
    addToContentLayer(_light);
}

void Level2::skip() {
    CustomLevelLayer::skip();
    // Skipping a scene that is already finished does not spoil the celebration.
    if (!isGameFinish()) IsAllGameFinished = false;
    goTo2_2();
}

void Level2::goTo2_2() {
    // Without its patient the scene stopped building, but its HUD still skips.
    if (_body) {
        // Hidden and not removed, because the patient is shown again in `backToMapScene`.
        _body->setVisible(false);
        // A skip may have come in the middle of the injection, and the patient is seen again.
        _body->getAnimation().play("relieved");
    }
    for (Sprite* marker : {_cloth.get(), _light.get()}) {
        if (marker) marker->removeFromParent();
    }
    handOver<Level2_2>(*this);
}

void Level2::allGameEnd(const Value&) {
    setVisible(true);
    backToMapScene();
}

void Level2::backToMapScene() {
    sendExitEvent();
    if (_body) _body->setVisible(true);
    runAfter(SECONDS_BEFORE_ENDING, [this] {
        // After a skip the map follows 0.1 + 0.6 = 0.7 seconds after the end; otherwise the
        // celebration decides when to leave.
        if (IsAllGameFinished) return celebrate();
        runAfter(SECONDS_WITHOUT_CELEBRATION, [this] { leaveForMap(); });
    });
}

void Level2::celebrate() {
    steps::celebrate(*this, _body, "smile");
    // The map comes back when the smile ends, and without a patient after the usual wait.
    if (!_body) return runAfter(SECONDS_WITHOUT_CELEBRATION, [this] { leaveForMap(); });
    _body->getAnimation().setCompleteHandler([this] { leaveForMap(); });
}
