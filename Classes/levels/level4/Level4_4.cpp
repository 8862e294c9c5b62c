#include "Classes/levels/level4/Level4_4.h"

#include "Classes/levels/steps/Steps.h"

using namespace steps;

bool Level4_4::init(Level4* root) {
    if (!initWithUI("UI/level_5.ExportJson")) return false;
    _root = root;
    initWidgets();
    initPaste();
    initModel();
    initToolPage();
    initSpecialTools();
    return true;
}

void Level4_4::initPaste() {
    fillBox("l3_paste_", "tool2/items_", [this](int position) { showPaste(position); });
}

void Level4_4::initBinders() {
    fillBox("l3_binder_", "tool3/items_", [this](int position) {
        _chosen_binder = position;
        setupGauze();
    });
}

void Level4_4::fillBox(const std::string& keyStem, const std::string& pictureStem,
                       std::function<void(int position)> use) {
    const auto useAndClose = [this, use = std::move(use)](int position) {
        use(position);
        playSound(sounds::BANDAGE);
        _item_box.setVisible(false);
    };
    _item_box.fill({.key = ItemBox::numbered(keyStem),
                    .picture = ItemBox::numbered(pictureStem, ".png"),
                    .onUse = useAndClose});
}

void Level4_4::initModel() {
    _root->getCloth()->setVisible(false);
}

void Level4_4::initToolPage() {
    buildTray(*this,
              {.table = "Levels/Level4/level3_4_tools.csv",
               .pageHeight = 150,
               .startX = leftOfCenter(200),
               .gap = 40,
               .pan = std::nullopt},
              std::vector<Target>(getToolsNumber(), _root->getIncision()));
}

void Level4_4::initSpecialTools() {
    if (WzTool* binder = getToolByName("binder")) binder->setClickLogicDown(true);
}

void Level4_4::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() == "binder") _item_box.openWith(tool);
}

void Level4_4::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "stitches") sew(tool, rect);
    else if (name == "paste") applyPaste(tool);
}

void Level4_4::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (!_item_box.press(sender, type)) CustomLevelLayer::uiButtonCallback(sender, type);
}

void Level4_4::sew(WzTool* tool, const std::string& rect) {
    _stitches.sew(*this, tool,
                  {.incision = _root->getIncision(),
                   .first = tool->getBoneRect(rect).center() - Vec2(40, 0),
                   .pitch = {20, 4}});
}

void Level4_4::applyPaste(WzTool* tool) {
    takeFromHand(*this, tool);
    showPaste(0);
}

void Level4_4::showPaste(int position) {
    WzTool* paste = getCurrentTool();
    useUp(paste, paste->getBoneName());
    layDressing(*this, format("Levels/Level4/Paste_%d_%d.png", position + 1, position + 1),
                worldCenterOf(_root->getIncision()), 0.9f);
    _root->playBody("wake_up");
    runAfter(0.5f, [this, paste] {
        if (setToolDoneWithoutImage(paste, true)) initBinders();
    });
}

void Level4_4::setupGauze() {
    WzTool* binder = getCurrentTool();
    useUp(binder, binder->getBoneName());
    auto* roll =
        WzTouchableSprite::create(format("Levels/Level4/binder_%d.png", _chosen_binder + 1));
    if (!roll) return;
    roll->setName("gauze_roll");
    roll->setScale(0.7f);
    roll->setRotation(-90);
    add2ToolsLayer(roll, IN_USE_Z);
    moveGauze(roll, binder);
}

void Level4_4::moveGauze(WzTouchableSprite* roll, WzTool* tool) {
    const int design = _chosen_binder + 1;
    auto* strip = Sprite::create(format("Levels/Level4/binder_%d_%d.png", design, design));
    if (!strip) return;
    strip->setPosition(_root->getWound()->getPosition() - Vec2(2, 0));
    const auto tuckIn = [this, roll, tool] {
        if (finishScene(*this, tool)) roll->removeFromParent();
    };
    const Gauze gauze{
        .roll = roll, .strip = strip, .window = {200, 200}, .way = DOWNWARD, .onDone = tuckIn};
    addToContentLayer(unroll(*this, _gauzeDrag, gauze), Level4::PICTURE_Z);
    showIndicator(strip->getPosition() + Vec2(70, 0), Direction::Down);
}

void Level4_4::skip() {
    CustomLevelLayer::skip();
    Level4::IsAllGameFinished = isAllSceneFinish();
    announceLevelEnd(*this, 0.5f);
}
