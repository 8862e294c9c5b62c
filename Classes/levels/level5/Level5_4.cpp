#include "Classes/levels/level5/Level5_4.h"

#include "Classes/levels/level5/Chest.h"
#include "Classes/levels/level5/Level5.h"
#include "Classes/levels/steps/Steps.h"

using namespace steps;

namespace {

constexpr int BINDER_INDEX = 2;
constexpr int STRIP_Z = 50;
constexpr float SECONDS_BEFORE_ENDING = 0.2f;

/// One turn of the binder round the chest, so far below the top of the close-up.
struct Pass {
    float belowTop;
    Vec2 way;
    CustomLevelLayer::Direction arrow;
};
constexpr Pass PASSES[] = {{370, RIGHTWARD, CustomLevelLayer::Direction::Right},
                           {450, LEFTWARD, CustomLevelLayer::Direction::Left}};

}  // namespace

steps::Dressing::Kit Level5_4::dressingKit() {
    return {.pasteKey = "l5_paste_",
            .binderKey = "l5_binder_",
            .pastePicture = ItemBox::numbered("Levels/Level5/Paste_", ".png"),
            .firstStitch = {-50, -10},
            .stitchPitch = {40, 8},
            .useSound = sounds::PLACE,
            .wrap = [this](int position) {
                _chosen_binder = position;
                setupGauze();
            }};
}

bool Level5_4::init() {
    if (!initWithUI(Dressing::LAYOUT)) return false;
    _dressing.initBox();
    initModel();
    initToolPage();
    _dressing.initSpecialTools(_incision);
    return true;
}

void Level5_4::initModel() {
    _incision = makePicture("needle1_0.png", level5::WOUND, {0.85f, 0.76f});
    if (Sprite* closeUp = level5::addCloseUp(*this)) closeUp->addChild(_incision);
}

void Level5_4::initToolPage() {
    buildTray(*this,
              {.table = "Levels/Level5/level1_4_tools.csv", .startX = leftOfCenter(200), .gap = 40},
              std::vector<Target>(getToolsNumber(), _incision.get()));
    lowerLockBadge(*this, BINDER_INDEX, 20);
}

void Level5_4::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    _dressing.onToolDown(tool);
}

void Level5_4::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    _dressing.onToolEnterRect(tool, rect);
}

void Level5_4::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (!_dressing.getItemBox().press(sender, type))
        CustomLevelLayer::uiButtonCallback(sender, type);
}

void Level5_4::setupGauze() {
    WzTool* binder = getCurrentTool();
    if (!binder) return;
    if (!_roll) {
        useUp(binder, binder->getBoneName());
        _roll =
            WzTouchableSprite::create(format("Levels/Level5/binder_%d.png", _chosen_binder + 1));
        if (!_roll) return;
        _roll->setName("gauze_roll");
        add2ToolsLayer(_roll, IN_USE_Z);
    }
    moveGauze(_roll, binder);
}

void Level5_4::moveGauze(WzTouchableSprite* roll, WzTool* tool) {
    const Pass& pass = PASSES[_passes];
    const int design = _chosen_binder + 1;
    auto* strip = Sprite::create(format("Levels/Level5/binder_%d_%d.png", design, design));
    if (!strip) return;
    _G_SetPosition(strip, DESIGN_SIZE.width / 2,
                   DESIGN_SIZE.height - level5::CLOSE_UP_DROP - pass.belowTop);
    roll->setScaleX(-pass.way.x);
    const Gauze gauze{.roll = roll,
                      .strip = strip,
                      .window = {580, 130},
                      .way = pass.way,
                      .onDone = [this, tool] { onPassDone(tool); }};
    addToContentLayer(unroll(*this, _gauzeDrag, gauze), STRIP_Z);
    showIndicator(strip->getPosition() - Vec2(0, 80), pass.arrow);
}

void Level5_4::onPassDone(WzTool* tool) {
    if (++_passes < std::ssize(PASSES)) return setupGauze();
    if (_roll) _roll->removeFromParent();
    finishScene(*this, tool);
}

bool Level5_4::isAllSceneFinish() const {
    return Level5::IsAllGameFinished && isGameFinish();
}

void Level5_4::skip() {
    CustomLevelLayer::skip();
    Level5::IsAllGameFinished = isAllSceneFinish();
    // The close-up would hide the celebration.
    runAfter(SECONDS_BEFORE_ENDING, [this] { setVisible(false); });
    announceLevelEnd(*this, SECONDS_BEFORE_ENDING);
}
