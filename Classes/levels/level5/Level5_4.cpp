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

bool Level5_4::init() {
    if (!initWithUI("UI/level_5.ExportJson")) return false;
    initWidgets();
    initPaste();
    initModel();
    initToolPage();
    initSpecialTools();
    return true;
}

void Level5_4::initPaste() {
    _item_box.fill({.key = ItemBox::numbered("l5_paste_"),
                    .picture = ItemBox::numbered("tool2/items_", ".png"),
                    .onUse = std::bind_front(&Level5_4::showPaste, this)});
}

void Level5_4::initBinders() {
    _item_box.fill({.key = ItemBox::numbered("l5_binder_"),
                    .picture = ItemBox::numbered("tool3/items_", ".png"),
                    .onUse = std::bind_front(&Level5_4::chooseBinder, this)});
}

void Level5_4::initModel() {
    _incision = makePicture("needle1_0.png", level5::WOUND, {0.85f, 0.76f});
    level5::addCloseUp(*this)->addChild(_incision);
}

void Level5_4::initToolPage() {
    buildTray(*this,
              {.table = "Levels/Level5/level1_4_tools.csv", .startX = leftOfCenter(200), .gap = 40},
              std::vector<Target>(getToolsNumber(), _incision.get()));
    lowerLockBadge(*this, BINDER_INDEX, 20);
}

void Level5_4::initSpecialTools() {
    if (WzTool* binder = getToolByName("binder")) binder->setClickLogicDown(true);
}

void Level5_4::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() == "binder") _item_box.openWith(tool);
}

void Level5_4::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "stitches") sew(tool, rect);
    else if (name == "paste") applyPaste(tool);
}

void Level5_4::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (!_item_box.press(sender, type)) CustomLevelLayer::uiButtonCallback(sender, type);
}

void Level5_4::sew(WzTool* tool, const std::string& rect) {
    const Vec2 first = tool->getBoneRect(rect).center() - Vec2(50, 10);
    _stitches.sew(*this, tool, {.incision = _incision, .first = first, .pitch = {40, 8}});
}

void Level5_4::applyPaste(WzTool* tool) {
    takeFromHand(*this, tool);
    showPaste(0);
}

void Level5_4::showPaste(int design) {
    WzTool* paste = getCurrentTool();
    useUp(paste, paste->getBoneName());
    layDressing(*this, format("Levels/Level5/Paste_%d.png", design + 1), worldCenterOf(_incision));
    runAfter(0.5f, [this, paste] {
        if (setToolDoneWithoutImage(paste, true)) initBinders();
    });
}

void Level5_4::chooseBinder(int design) {
    _chosen_binder = design;
    setupGauze();
    playSound(sounds::PLACE);
    _item_box.setVisible(false);
}

void Level5_4::setupGauze() {
    WzTool* binder = getCurrentTool();
    if (!_roll) {
        useUp(binder, binder->getBoneName());
        _roll =
            WzTouchableSprite::create(format("Levels/Level5/binder_%d.png", _chosen_binder + 1));
        _roll->setName("gauze_roll");
        add2ToolsLayer(_roll, IN_USE_Z);
    }
    moveGauze(_roll, binder);
}

void Level5_4::moveGauze(WzTouchableSprite* roll, WzTool* tool) {
    const Pass& pass = PASSES[_passes];
    const int design = _chosen_binder + 1;
    auto* strip = Sprite::create(format("Levels/Level5/binder_%d_%d.png", design, design));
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
    _roll->removeFromParent();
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
