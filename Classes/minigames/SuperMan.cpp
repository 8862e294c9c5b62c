/*
 * Runs the flying game, in which the background and the gears move left while physics lifts and
 * drops the hero near the left edge. init builds the scene with the hero's gravity off, onEnter
 * sets the strength of gravity, and gameStart lets it act on him. From then on the inherited timer
 * makes gears, and contacts pass through handleCollision to change the time left or end the
 * flight. gameOver stops the scrolling and the contacts; after a crash the finish popup follows,
 * either when the plane movement completes or after a short delay.
 */
#include "Classes/minigames/SuperMan.h"

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/minigames/HintHand.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespaceWz::WzUtility;

namespace {

constexpr char SKELETON[] = "SuperMan";
constexpr char FLYING_MOVEMENT[] = "SuperMan_Flying";
constexpr char BIRD_MOVEMENT[] = "SuperMan_bird";
constexpr char PLANE_MOVEMENT[] = "SuperMan_plane";
constexpr char BIRD_SOUND[] = "MiniGames/Sounds/Superman/bird.mp3";
constexpr char BELL_SOUND[] = "MiniGames/Sounds/Superman/clock.mp3";
constexpr char PLANE_SOUND[] = "MiniGames/Sounds/Superman/plane.mp3";

constexpr char BACKGROUND[] = "MiniGames/SuperMan/superman_BJ.jpg";
/// Three of each kind: the bells' frames, then the birds' and the planes' movements.
constexpr const char* GEARS_LIST[] = {"bell_1.png", "bell_2.png", "bell_3.png", "Bird1", "Bird2",
                                      "Bird3",      "Plane1",     "Plane2",     "Plane3"};
// Indices into GEARS_LIST: bells are 0 to 2, birds 3 to 5 and planes 6 to 8. Reordering that list
// means changing these as well.
constexpr int GEARS_OF_A_KIND = 3, FIRST_BIRD = 3, FIRST_PLANE = 6;
constexpr int BELL_SECONDS[GEARS_OF_A_KIND] = {2, 3, 5};
constexpr int BIRD_SECONDS = 3;
constexpr float POINTS_PER_SECOND = 4.5f;
constexpr int POINTS_PER_GEM = 15;

constexpr PhysicsMaterial SPRINGY{.density = 0.1f, .restitution = 0.5f, .friction = 0.5f};
constexpr PhysicsMaterial INERT{.density = 0, .restitution = 0, .friction = 0};
constexpr Vec2 GRAVITY{0, -1000};
constexpr Vec2 TAP_VELOCITY{0, 280};
constexpr float EDGE_THICKNESS = 5;
constexpr float GROUND_POPUP_DELAY = 0.4f;
constexpr Vec2 HINT_FROM_CENTER{40, -90};

// In each step
constexpr Vec2 BACKGROUND_MOVE{-4.5f, 0};
// Twice the background's step, so the gears pass in front of it at double its pace.
constexpr Vec2 GEAR_MOVE{-9, 0};

constexpr float GEAR_INTERVAL = 0.75f;
constexpr int LANE_COUNT = 4;
/// How far beyond the edges of the screen gears come and go.
constexpr float GEAR_MARGIN = 150;

constexpr float LEAN_PER_SPEED = -0.04f;
constexpr float GREATEST_LEAN = 30;
constexpr float LEAN_EASING = 0.25f;
constexpr float BELL_SWING = 16;
constexpr float BELL_SWING_SECONDS = 0.3f;

/// Birds three times in four, a bell about once in five, and seldom a plane.
int drawGearIndex() {
    // The draws gather around 3, so the outer ranges are rare. A draw of 1.0 gives a plane, 2.5 a
    // bird, 4.0 the first bell and 5.0 the third, which makes the bells scarcer the more seconds
    // they give.
    const double luck = WzUtility::getNormalDistribution(3, 1);
    if (luck < 1.2) return FIRST_PLANE + WzUtility::getRandNum(GEARS_OF_A_KIND - 1);
    if (luck < 3.8) return FIRST_BIRD + WzUtility::getRandNum(GEARS_OF_A_KIND - 1);
    return luck < 4.3 ? 0 : luck < 4.8 ? 1 : 2;
}

/// It never moves by itself, and concerns only the hero.
void attachObstacleBody(Node* node, SuperMan::Category category, PhysicsMaterial material) {
    auto* body = PhysicsBody::attachBox(node, material);
    body->setDynamic(false);
    body->setCategoryMask(category);
    body->setCollisionMask(SuperMan::HERO);
    body->setContactMask(SuperMan::HERO);
}

Node* createBell(const char* frame) {
    auto* bell = Sprite::createWithSpriteFrameName(frame);
    if (!bell) return nullptr;
    // ringBell finds the seconds to add by this name.
    bell->setName(frame);
    // Starts at one end of the swing: from -16 degrees it turns by 32 to +16 and back, evenly
    // about the upright.
    bell->setRotation(-BELL_SWING);
    const Action swing = act::rotateBy(BELL_SWING_SECONDS, 2 * BELL_SWING).eased(Ease::SineInOut);
    bell->runAction(act::forever(act::thereAndBack(swing)));
    attachObstacleBody(bell, SuperMan::BELL, SPRINGY);
    return bell;
}

Node* createGear(int index) {
    if (index < FIRST_BIRD) return createBell(GEARS_LIST[index]);
    auto* flier = Armature::create(SKELETON);
    if (!flier) return nullptr;
    // The movement decides the figure, and so the size of its body.
    flier->getAnimation().play(GEARS_LIST[index]);
    attachObstacleBody(flier, index < FIRST_PLANE ? SuperMan::BIRD : SuperMan::PLANE, INERT);
    return flier;
}

/// An overlap of one point keeps the seam closed.
void placeBehind(Sprite& follower, const Sprite& leader) {
    follower.setPosition(leader.getPosition() + Vec2(leader.getContentSize().width - 1, 0));
}

}  // namespace

// Building

SuperMan* SuperMan::create() {
    return createRef<SuperMan>();
}

SuperMan::SuperMan() : SpawningGame(GEAR_INTERVAL) {
    _needPhysics = true;
}

bool SuperMan::init() {
    if (!initWithUI("", true)) return false;
    SpriteFrameCache::get().addSheet("MiniGames/SuperMan/superman_images.plist");
    if (!initBackground() || !initSuperMan()) return false;
    initTopGround();
    setTouchEnable();
    // He falls as soon as the countdown ends, so the child should be tapping by then.
    _hint = hintHand::tapping(VisibleRect::center() + HINT_FROM_CENTER);
    addToContentLayer(_hint, 1, 0);
    scheduleUpdate();
    preloadSounds({BIRD_SOUND, BELL_SOUND, PLANE_SOUND});
    return true;
}

void SuperMan::prefetch() {
    TextureCache::get().addImageAsync(BACKGROUND);
}

bool SuperMan::initBackground() {
    for (Ptr<Sprite>* copy : {&_bgLeft, &_bgRight}) {
        *copy = Sprite::create(BACKGROUND);
        if (!*copy) return false;
        addToBgLayer(*copy, 0, 0);
    }
    _G_SetPosition(_bgLeft, DESIGN_SIZE.width / 2, DESIGN_SIZE.height / 2);
    // Reads the left copy's position, so that must be set first.
    placeBehind(*_bgRight, *_bgLeft);
    _bgLeft->getTexture()->setSmooth(false);
    return true;
}

bool SuperMan::initSuperMan() {
    _hero = Armature::create(SKELETON);
    if (!_hero) return false;
    _heroBody = PhysicsBody::attachBox(_hero, SPRINGY);
    _heroBody->setCategoryMask(HERO);
    // Only the top edge and planes push him back. Bells, birds and the ground are in the contact
    // mask alone, so they are reported without stopping him.
    _heroBody->setCollisionMask(TOP | PLANE);
    _heroBody->setContactMask(TOP | PLANE | BELL | BIRD | GROUND);
    // Holds him in the air while the tips are shown; gameStart turns gravity on.
    _heroBody->setGravityEnabled(false);
    _hero->setPosition(VisibleRect::left() + Vec2(_hero->getContentSize().width, 0));
    addToContentLayer(_hero, 0, 0);
    _hero->getAnimation().setMovementHandler(
        [this](Armature*, MovementEvent event, const std::string& movement) {
            if (event == MovementEvent::Complete) onHeroMovementComplete(movement);
        });
    _hero->getAnimation().play(FLYING_MOVEMENT);
    return true;
}

void SuperMan::initTopGround() {
    // Both edges are thin, immovable strips as wide as the screen. The top one only holds him in,
    // while touching the bottom one ends the flight.
    for (const Category category : {GROUND, TOP}) {
        auto* edge = Node::create();
        edge->setContentSize({VisibleRect::visibleSize().width, EDGE_THICKNESS});
        edge->setAnchorPoint(anchor::CENTER);
        edge->setPosition(category == TOP ? VisibleRect::top() : VisibleRect::bottom());
        attachObstacleBody(edge, category, SPRINGY);
        addToContentLayer(edge, 0, 0);
    }
}

void SuperMan::setTouchEnable() {
    listenToTouches({.began = [this](const Touch&) {
        // Replaces the velocity instead of adding to it, so quick taps do not build up speed. At
        // 280 against a gravity of 1000 he climbs for 0.28 seconds, about 39 points, before he
        // falls again.
        _heroBody->setVelocity(TAP_VELOCITY);
        dropHint();
        return true;
    }});
    _contactListener =
        ContactListener::attach(this, std::bind_front(&SuperMan::onContactBegin, this));
}

void SuperMan::dropHint() {
    if (_hint) _hint->removeFromParent();
}

void SuperMan::onEnter() {
    MiniGameLayer::onEnter();
    // The layer has a scene only once it has entered, so this cannot be done in init. In a scene
    // without physics the cast gives null and nothing is set.
    if (auto* world = dynamic_cast<PhysicsScene*>(getScene())) world->setGravity(GRAVITY);
}

// The course of a flight

void SuperMan::gameStart() {
    _heroBody->setGravityEnabled(true);
    SpawningGame::gameStart();
}

bool SuperMan::pauseGame() {
    // Only a flight under way is frozen, and resumeGame releases it under the same condition.
    if (_gameRunning) _heroBody->setDynamic(false);
    return MiniGameLayer::pauseGame();
}

bool SuperMan::resumeGame() {
    if (_gameRunning) _heroBody->setDynamic(true);
    return MiniGameLayer::resumeGame();
}

void SuperMan::timeUpdate(float seconds) {
    if (!_gameRunning) return;
    // Each call counts as one second. The score is worked out anew from the total, so the cut-off
    // fractions do not add up: 1, 2 and 3 seconds give 4, 9 and 13.
    _score = static_cast<int>(++_secondsFlown * POINTS_PER_SECOND);
    refreshScoreText();
    MiniGameLayer::timeUpdate(seconds);
}

int SuperMan::getCurrency() {
    // Twenty seconds make 90 points and so 6 gems.
    return _score / POINTS_PER_GEM;
}

void SuperMan::gameOver() {
    SpawningGame::gameOver();
    dropHint();
    unscheduleUpdate();
    // No later contact can count, so the flight cannot be ended a second time by touching
    // something else.
    if (_contactListener) _contactListener->remove();
}

void SuperMan::update(float) {
    scroll();
    // He points his nose where he is going. His body stays upright.
    const float lean = std::min(_heroBody->getVelocity().y * LEAN_PER_SPEED, GREATEST_LEAN);
    // Covers a quarter of the remaining angle in each step: from 0 towards 30 he turns to 7.5,
    // then to about 13.1. A climb at 280 aims at -11.2 degrees, and falls faster than 750 are held
    // at 30.
    _hero->setRotation(std::lerp(_hero->getRotation(), lean, LEAN_EASING));
}

void SuperMan::scroll() {
    _bgLeft->setPosition(_bgLeft->getPosition() + BACKGROUND_MOVE);
    _bgRight->setPosition(_bgRight->getPosition() + BACKGROUND_MOVE);
    // Once the right edge of the left copy reaches the screen's left edge, that copy goes behind
    // the other one. The swap keeps _bgLeft the leading copy, which this test relies on.
    if (_bgLeft->getPositionX() + _bgLeft->getContentSize().width / 2 <= 0) {
        placeBehind(*_bgLeft, *_bgRight);
        std::swap(_bgLeft, _bgRight);
    }
    for (Node* gear : _gears) {
        gear->setPosition(gear->getPosition() + GEAR_MOVE);
        // Gears that were hit or have gone stay in the list without a parent, hence the test
        // before removing.
        if (gear->getParent() && gear->getPositionX() < -GEAR_MARGIN) gear->removeFromParent();
    }
}

int SuperMan::takeLane() {
    // Turns round before stepping, so the index stays within 0 to 3: from 0 it runs 1, 2, 3, 2, 1,
    // 0, 1. Both values are static, so a new game carries on where the last one stopped.
    if (s_laneIndex == LANE_COUNT - 1) s_laneStep = -1;
    else if (s_laneIndex == 0) s_laneStep = 1;
    return s_laneIndex += s_laneStep;
}

void SuperMan::generateGears() {
    const double laneHeight = VisibleRect::visibleSize().height / LANE_COUNT;
    // On a screen 640 high each lane is 160, and lane 2 covers 320 to 480 above the bottom.
    const double low = VisibleRect::bottom().y + takeLane() * laneHeight;
    const auto y = static_cast<float>(WzUtility::getRandNum(low, low + laneHeight));
    Node* gear = createGear(drawGearIndex());
    if (!gear) return;
    _gears.emplace_back(gear);
    addToContentLayer(gear, 0, 0);
    const float height = gear->getContentSize().height;
    const Vec2 corner = VisibleRect::rightTop();
    // Starts out of sight beyond the right edge. The clamp keeps the gear its own height away from
    // the top, and needs a gear no taller than half of corner.y, since its lower bound must not
    // exceed the upper.
    gear->setPosition(corner.x + GEAR_MARGIN, std::clamp(y, height, corner.y - height));
}

// Contacts

void SuperMan::onContactBegin(PhysicsBody& first, PhysicsBody& second) {
    // The hero may be either of the two bodies. His own category falls to the default case and
    // gives false, so the obstacle is then looked up as the second one.
    if (!handleCollision(first)) handleCollision(second);
}

bool SuperMan::handleCollision(PhysicsBody& body) {
    switch (body.getCategoryMask()) {
        case TOP: return true;
        case PLANE: hitPlane(); return true;
        case BELL: ringBell(*body.getNode()); return true;
        case BIRD: hitBird(*body.getNode()); return false;
        case GROUND: hitGround(); return true;
        default: return false;
    }
}

void SuperMan::hitPlane() {
    playSound(PLANE_SOUND);
    // Ends the game before the crash is shown: update no longer runs, so the rotation set below is
    // not overwritten by the lean. With his body removed he no longer falls, and the end of the
    // plane movement opens the finish popup.
    gameOver();
    _heroBody->remove();
    _hero->setRotation(0);
    _hero->getAnimation().play(PLANE_MOVEMENT);
}

void SuperMan::ringBell(Node& bell) {
    playSound(BELL_SOUND);
    for (int i = 0; i < GEARS_OF_A_KIND; ++i) {
        // The frame name serves as the key: "bell_3.png" matches index 2 and adds 5 seconds.
        if (bell.getName() != GEARS_LIST[i]) continue;
        _timeLeft += BELL_SECONDS[i];
        showTimeLabel(true, std::to_string(BELL_SECONDS[i]));
    }
    refreshTimeText();
    bell.removeFromParent();
}

void SuperMan::hitBird(Node& bird) {
    playSound(BIRD_SOUND);
    _timeLeft -= BIRD_SECONDS;
    refreshTimeText();
    showTimeLabel(false, std::to_string(BIRD_SECONDS));
    // onHeroMovementComplete puts him back to flying when this is over.
    _hero->getAnimation().play(BIRD_MOVEMENT);
    bird.removeFromParent();
}

void SuperMan::hitGround() {
    gameOver();
    // There is no crash movement to wait for here, so a timer opens the popup.
    runAfter(GROUND_POPUP_DELAY, [this] { popupFinishLayer(); });
}

void SuperMan::onHeroMovementComplete(const std::string& movement) {
    if (movement == BIRD_MOVEMENT) _hero->getAnimation().play(FLYING_MOVEMENT);
    else if (movement == PLANE_MOVEMENT) popupFinishLayer();
}

void SuperMan::showTimeLabel(bool positive, const std::string& amount) {
    if (positive) showRisingLabel(_plusLabel, GAIN_FONT, "+" + amount, VisibleRect::center());
    else showRisingLabel(_minusLabel, LOSS_FONT, "-" + amount, VisibleRect::center());
}
