#include "Classes/levels/level6/Level6.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/levels/level6/Level6_2.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/levels/steps/Skeletons.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/platform_bridges/Analytics.h"
#include "engine/scene/Director.h"

using namespaceWz::WzUtility;
using smoothie::RED;
using smoothie::YELLOW;

namespace {

constexpr char BACKGROUND[] = "Levels/Level6/BG_level_6.png";
constexpr char SKIP_QUESTION[] =
    "You had not finished your smoothie. Are you sure you want to SKIP it?";

struct Fruit {
    const char* name;
    smoothie::Color color;
    /// On the pictures of that colour.
    Color tint = Color::WHITE;
};

constexpr Fruit FRUITS[] = {
    {"strawberry", RED},
    {"kiwi", YELLOW, {150, 255, 120}},
    {"banana", YELLOW, {255, 255, 215}},
    {"cherry", RED, {205, 115, 140}},
    {"apple", RED, {255, 225, 215}},
    {"mango", YELLOW, {255, 215, 150}},
    {"grape", RED, {150, 95, 235}},
    {"watermelon", RED, {255, 200, 215}},
    {"pear", YELLOW, {215, 255, 150}},
    {"orange", YELLOW, {255, 185, 110}},
};
/// The bones of the juicer and of a falling fruit that show the fruit's pieces or its juice.
constexpr const char* JUICE_BONES[] = {"juice",   "stream",  "drink",   "splash",  "pop",
                                       "chunk_1", "chunk_2", "chunk_3", "chunk_4", "chunk_5"};
constexpr int FREE_FRUITS = 2;
constexpr int PIECE_COUNT = 5;

/// Of the skeleton that is both juicer and bowl. The juice's colour is added to the red ones.
enum JuicerMovement {
    BLEND_RED = 0,
    LID_OFF = 2,
    BOWL_AT_REST = 3,
    BOWL_POUR = 4,
    OPEN_RED = 5,
    POUR_RED = 7,
};
constexpr char LID[] = "juicer_3";

enum ContentZ { PATIENT_Z = 0, TABLE_Z = 1, JUICER_Z = 50, OVER_JUICER_Z = 51, HINT_Z = 150 };
constexpr int FALLING_FRUIT_Z = 10;
constexpr float PATIENT_SPEED = 0.4f;
/// The back edge of the table, which the juicer stands on.
constexpr float TABLE_TOP = 510;

/// In g: how far the device leans to the left.
constexpr double TILT_GIVEN_UP = -0.05, TILT_UNDERSTOOD = -0.2, TILT_POURS = -0.5;

std::string fruitPicture(int number) {
    return format("fruit/%s.png", FRUITS[number - 1].name);
}

void takeFirstPose(Armature* skeleton, int movement) {
    skeleton->getAnimation().play(movement);
    skeleton->getAnimation().stop();
}

}  // namespace

Color Level6::getJuiceTint() {
    const bool chosen = _fruit_number >= 1 && _fruit_number <= std::ssize(FRUITS);
    return chosen ? FRUITS[_fruit_number - 1].tint : Color::WHITE;
}

void Level6::tintJuice(Armature* skeleton) {
    for (const char* bone : JUICE_BONES) {
        if (Sprite* display = skeleton->getDisplay(bone)) display->setColor(getJuiceTint());
    }
}

void Level6::loadResourcesAsync() {
    _body_name = format("level6_Body_%d", _model);
    _skeletons.loadAsync(*this, {_body_name, "juicer", "fruit_fragment"});
    addImageAsync(BACKGROUND);
    addSheetAsync(smoothie::SHEET);
    addSheetAsync("Levels/Level3/level2_images1");
    CustomLevelLayer::loadResourcesAsync();
}

bool Level6::init() {
    if (!initWithUI("UI/level_6_1.ExportJson")) return false;
    setBackground(BACKGROUND);
    initModel();
    initThings();
    initWidget();
    return true;
}

void Level6::onEnter() {
    CustomLevelLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("wardel1.0_noncore_juicing");
}

void Level6::initModel() {
    if (auto* table = Sprite::create("Levels/Level6/table.png")) {
        table->setAnchorPoint(anchor::TOP);
        _G_SetPosition(table, 320, TABLE_TOP);
        addToContentLayer(table, TABLE_Z);
    }
    _body = Armature::create(_body_name);
    if (!_body) return;
    _G_SetPosition(_body, 320, 250, BorderType::DESIGN, BorderType::TOP);
    addToContentLayer(_body.get(), PATIENT_Z);

    auto& animation = _body->getAnimation();
    animation.setSpeed(PATIENT_SPEED);
    animation.play("default", Loop::Once);
    animation.setCompleteHandler([&animation] {
        animation.play(animation.getCurrentMovement() == "smile" ? "default" : "smile", Loop::Once);
    });
}

void Level6::initThings() {
    _juicer = WzArmature::create("juicer");
    _bowl = WzArmature::create("juicer");
    if (!_juicer || !_bowl) return;
    _G_SetPosition(_juicer, -680, 370);
    addToContentLayer(_juicer.get(), JUICER_Z);
    takeFirstPose(_juicer, LID_OFF);
    _G_SetPosition(_bowl, -910, 310);
    addToContentLayer(_bowl.get(), OVER_JUICER_Z);
    _bowl->getAnimation().play(BOWL_AT_REST, Loop::Once);

    _juicer->runAfter(2, [this] {
        const Action slideIn = act::moveBy(0.5f, {1000, 0});
        _juicer->runAction(slideIn);
        _bowl->runAction(act::sequence(slideIn, act::call([this] { offerBowl(); })));
    });
}

void Level6::initWidget() {
    if (auto* done = findUIChildByName("btn_done")) done->setVisible(false);
    _item_box.build(*this, std::size(FRUITS));
    if (auto* panel = _item_box.getPanel()) {
        _G_SetPosition(panel, 0, -100, BorderType::DESIGN, BorderType::BOTTOM);
    }
    _item_box.fill({
        .key = steps::ItemBox::numbered("l6_fruit_"),
        .picture = [](int number) { return format("fruit/%s_i.png", FRUITS[number - 1].name); },
        .popupPicture = fruitPicture,
        .freeCount = FREE_FRUITS,
        .offersVideo = false,
        .onUse = [this](int position) { dropFruit(position); },
    });
}

void Level6::play(Armature* skeleton, int movement, Step next) {
    skeleton->getAnimation().play(movement);
    skeleton->getAnimation().setMovementHandler(std::bind_front(next, this));
}

void Level6::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || _item_box.press(sender, type)) return;
    if (sender->getName() == "btn_skip") askToSkip(SKIP_QUESTION, [this] { go2_6_2(); });
    else CustomLevelLayer::uiButtonCallback(sender, type);
}

// The ice

void Level6::offerBowl() {
    showIndicator(_bowl->getPosition() + Vec2(0, 100), Direction::Down);
    _bowl->setTouchEnable([this](const Touch& touch) { return onBowlClicked(touch); });
    if (_body) _body->runAction(act::moveBy(0.8f, {200, 0}));
}

bool Level6::onBowlClicked(const Touch& touch) {
    if (!steps::isOnBone(_bowl, "bowl_1", touch)) return false;
    dismissIndicator();
    _bowl->disableTouch();
    takeFirstPose(_bowl, BOWL_POUR);
    _bowl->setPosition(_juicer->getPosition() + Vec2(60, 480));
    _tilt_listener = addAccelerationListener(std::bind_front(&Level6::onAcceleration, this));
    showTiltHint();
    return true;
}

void Level6::showTiltHint() {
    const Vec2 middle = _G_GetPosition(320, 480);
    if (auto* pad = steps::makePicture("IPAD.png", middle)) {
        pad->setName("pad");
        pad->setRotation(-30);
        pad->runAction(act::forever(act::thereAndBack(act::rotateBy(0.6f, 60))));
        addToContentLayer(pad, HINT_Z);
    }
    if (auto* title = steps::makePicture("title_shake.png", middle - Vec2(0, 200))) {
        title->setName("title");
        addToContentLayer(title, HINT_Z);
    }
}

void Level6::onAcceleration(const Acceleration& acceleration) {
    if (!_bowl || !_juicer) return;
    const double x = acceleration.x;
    if (x >= -1 && x <= 0) _bowl->setRotation(static_cast<float>(x * 90));
    if (x <= TILT_UNDERSTOOD) {
        _contentLayer->removeChildByName("title");
        _contentLayer->removeChildByName("pad");
    } else if (x >= TILT_GIVEN_UP && !_contentLayer->getChildByName("pad")) {
        showTiltHint();  // The tilt was too small, or by chance, and nothing else tells what to do.
    }
    if (x <= TILT_POURS) {
        if (_tilt_listener) _tilt_listener->remove();
        // The bowl rights itself while the lid comes off; its own movement then empties it.
        _bowl->runAction(act::rotateTo(0.3f, 0));
        play(_juicer, LID_OFF, &Level6::pourIces);
    }
}

void Level6::pourIces(Armature*, MovementEvent event, const std::string& movement) {
    if (event != MovementEvent::Complete || movement != "juicer_default") return;
    playSound("Sounds/Level6/Ice into glass.mp3");
    steps::playThen(_bowl, "bowl_ice", [this] { offerFruits(); });
}

void Level6::offerFruits() {
    if (_bowl) _bowl->removeFromParent();
    takeFirstPose(_juicer, BLEND_RED);
    // The movements from here on are made for this shift.
    if (auto* lid = _juicer->getDisplay(LID)) lid->setPosition({298, -80});
    _item_box.setVisible(true);
}

// The fruit

void Level6::dropFruit(int position) {
    auto* fragments = Armature::create("fruit_fragment");
    if (!fragments) return;
    enableFruits(false);
    _juicer->disableTouch();
    if (_juicer_arrow) _juicer_arrow->setVisible(false);
    _fruit_color = FRUITS[position].color;
    _fruit_number = position + 1;
    tintJuice(fragments);
    tintJuice(_juicer);

    if (Bone* whole = fragments->getBone("fruit")) {
        whole->addChild(Sprite::createWithSpriteFrameName(fruitPicture(position + 1)));
    }
    fragments->setPosition({0, _juicer->getContentSize().height - 150});
    _juicer->addChild(fragments, FALLING_FRUIT_Z);
    play(fragments, _fruit_color, &Level6::setButtonEnbale);
    playSound("Sounds/Level6/drop fruit.mp3");
}

void Level6::enableFruits(bool enabled) {
    for (Button* button : _item_box.getButtons()) button->setEnabled(enabled);
}

/// A later fruit only changes their colour.
void Level6::showFruitPieces() {
    const auto picture = [](int number) {
        return format("Levels/Level6/fruits/%s%d.png", smoothie::wordFor(_fruit_color), number);
    };
    for (int number = 0; Sprite * piece : _fruit_pieces) {
        piece->setTexture(picture(++number));
        piece->setColor(getJuiceTint());
    }
    if (!_fruit_pieces.empty()) return;

    for (int number = 1; number <= PIECE_COUNT; ++number) {
        auto* piece = Sprite::create(picture(number));
        if (!piece) continue;
        const auto across = static_cast<float>(WzUtility::getRandNum(0, 100));
        const auto up = static_cast<float>(WzUtility::getRandNum(0, 70));
        piece->setPosition(_juicer->getPosition() + Vec2(across - 50, up + 60));
        piece->setColor(getJuiceTint());
        addToContentLayer(piece, OVER_JUICER_Z);
        _fruit_pieces.emplace_back(piece);
    }
}

/// After a fruit has landed, and again after the blending.
void Level6::setButtonEnbale(Armature* skeleton, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Complete) return;
    if (skeleton != _juicer.get()) {
        skeleton->removeFromParent();
        showFruitPieces();
        enableFruits(true);
    }
    _juicer->setTouchEnable([this](const Touch& touch) { return onButtonlClicked(touch); });
    if (_juicer_arrow) {
        _juicer_arrow->setVisible(true);
    } else if (const auto* button = _juicer->getDisplay("button")) {
        _juicer_arrow = showIndicator(steps::worldCenterOf(button) - Vec2(60, 0), Direction::Right);
    }
}

// The juice

bool Level6::onButtonlClicked(const Touch& touch) {
    if (!steps::isOnBone(_juicer, "button", touch)) return false;
    playSound("Sounds/Level6/menuclick.mp3");
    _juicer->disableTouch();
    ++_juicer_presses == 1 ? blend() : openJuicer();
    return true;
}

void Level6::blend() {
    if (_juicer_arrow) _juicer_arrow->setVisible(false);
    for (Sprite* piece : _fruit_pieces) piece->removeFromParent();
    _fruit_pieces.clear();
    _item_box.setVisible(false);
    play(_juicer, BLEND_RED + _fruit_color, &Level6::setButtonEnbale);
    playSound("Sounds/Level6/juicerworking.mp3");
}

void Level6::openJuicer() {
    _juicer_presses = 0;
    dismissIndicator();
    play(_juicer, OPEN_RED + _fruit_color, &Level6::pourJuice);
}

void Level6::pourJuice(Armature*, MovementEvent event, const std::string& movement) {
    if (event != MovementEvent::Complete) return;
    if (movement.starts_with("juicer_open_")) return liftJug();
    steps::showDisplay(_juicer, "juicer_1", false);
    steps::showDisplay(_juicer, "juicer_2", false);
    runAfter(1, [this] { go2_6_2(); });
}

void Level6::liftJug() {
    steps::showDisplay(_juicer, LID, false);
    const auto pour = [this] {
        _G_SetPosition(_juicer, 470, 700);
        _juicer->getAnimation().play(POUR_RED + _fruit_color);
        playSound("Sounds/Level6/waterpouring.mp3");
    };
    _juicer->runAction(act::sequence(act::moveBy(0.5f, {216, 313}), act::call(pour)));
}

void Level6::go2_6_2() {
    AudioHelper::getInstance()->stopAllSound();
    stopAllActions();
    Director::get().replaceScene(Level6_2::createScene(0), smoothie::FADE_SECONDS);
}
