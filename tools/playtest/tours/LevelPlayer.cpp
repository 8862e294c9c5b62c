/*
 * Supplies the moves that tours of different levels share: starting a level, taking up a tool,
 * carrying and rubbing with it, collecting the reward and getting back to the map. A tool is first
 * awaited until it has its turn, and bought if it is locked; then it is kept as the held tool, on
 * which aiming, targets and rubbing depend, so pickUp() or grab() must come first. Aiming is done
 * for the tool's working end, and the finger is placed to suit. Each move checks its result
 * through the tour.
 */
#include "tools/playtest/tours/LevelPlayer.h"

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/framework/FinishLayer.h"
#include "Classes/framework/UnlockPopup.h"
#include "Classes/libs/ClipLayer.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/scenes/MapScene.h"
#include "Classes/scenes/StoryScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/ImageView.h"
#include "tools/playtest/tours/Sights.h"

namespace playtest {
namespace {

// Both the range of the draw and the highest model that can be asked for.
constexpr int PATIENT_COUNT = 4;
/// Steep, so that a tray does not take it for a swipe.
constexpr Vec2 LIFT{0, 40};
/// A tool may still turn or grow while it is carried, so the hand aims more than once.
constexpr int AIMS = 4;
// How close the working end must come to its point before the hand stops aiming.
constexpr float NEAR = 1;
/// The share of a gauze strip that is uncovered when it is checked for looking done too soon.
constexpr float NEARLY_ALL = 0.95f;
/// How far a stroke goes from the middle of the rubbed area, as a share of its size.
constexpr float STROKE = 0.25f;
/// To and fro, and back to where it began.
constexpr double ONE_STROKE_SECONDS = 1.3;
/// Two pictures of one tool in one pose come to 0.85 or more; another pose or tool to about 0.3.
constexpr float SAME_SHAPE = 0.8f;

/// The story draws its patient with the next random number.
void seedForPatient(const Options& options) {
    // Tries seeds until the first draw gives the wanted patient. With seed 3 these are 3000, 3001
    // and so on; about one in four fits, so different seeds hardly ever share a number.
    for (uint32_t seed = options.seed * 1000;; ++seed) {
        seedRandom(seed);
        const int patient = namespaceWz::WzUtility::getRandNum(1, PATIENT_COUNT);
        // Seeds again, because the trial has used up the very number that the story is to draw.
        if (patient == std::clamp(options.model, 1, PATIENT_COUNT)) return seedRandom(seed);
    }
}

// A tool outside the tray can be touched while it is locked too, as that touch opens the purchase.
bool canBeTouched(TreatmentTool& tool) {
    const auto* trayTool = dynamic_cast<Tool*>(&tool);
    return trayTool ? trayTool->takesTouches() : tool.isEnabled() || tool.isToolLocked();
}

/// A self-contained tool that was left on the patient is taken up where it lies.
Node* handleOf(TreatmentTool* tool) {
    // Other tools are their own handle.
    const auto* spaTool = dynamic_cast<SpaTool*>(tool);
    return spaTool ? spaTool->getTouchNode() : tool;
}

/// How far the rectangle reaches along a way that is one of the axes.
float reachOf(const Rect& rect, Vec2 way) {
    // For a box from x = 10 to 50, the way (1, 0) gives 50 and (-1, 0) gives -10, so a greater
    // value is always further along the way. The other axis is multiplied by zero and adds
    // nothing.
    return std::max(rect.minX() * way.x, rect.maxX() * way.x) +
           std::max(rect.minY() * way.y, rect.maxY() * way.y);
}

}  // namespace

// Gems and seed must be set before the story is created, since it draws its patient from the
// seeded numbers. Returns with the first scene ready for play.
void startLevel(Tour& tour, int levelIndex, int gems) {
    setEncIntDefault(saved::GEMS, gems);
    seedForPatient(tour.options());
    tour.startAt(StoryScene::createScene(levelIndex));
    // Waits for full size, so that the tap does not meet a button that is still growing.
    tour.waitFor<Widget>("the story's button to grow", [](Widget& each) {
        return each.getName() == "btn_continue" && each.getScale() == 1;
    });
    tour.tapButton("btn_continue");
    LevelPlayer(tour).waitForScene(0);
    // Compared with the model as it was asked for, so that must lie between 1 and 4.
    tour.expectEqual(CustomLevelLayer::getCurrentModelIndex(), tour.options().model, "the patient");
}

// Adds up the coins of the first toolCount tools. A count above the scene's number of tools is cut
// down to it: 7 of 5 pays for tools 0 to 4.
int rewardFor(const CustomLevelLayer& scene, int toolCount) {
    int coins = 0;
    for (int tool = 0; tool < std::min(toolCount, scene.getToolsNumber()); ++tool) {
        coins += CustomLevelLayer::getCoinOfToolNum(scene.getSceneIndex(), tool).asInt();
    }
    return coins;
}

// Remembers how many events there are already, so that countEvents() sees only those that come
// later.
LevelPlayer::LevelPlayer(Tour& tour)
    : _tour(tour), _earlierEvents(tour.game().platform().events.size()) {}

// The scene that is in charge: its interface is built and it has not yet handed over to the next.
// Null in between, so callers must check or wait.
CustomLevelLayer* LevelPlayer::scene() {
    return see<CustomLevelLayer>(
        [](CustomLevelLayer& each) { return each.getUIRoot() && !each.hasHandedOver(); });
}

// The index counts from zero; only the message counts from one.
CustomLevelLayer* LevelPlayer::waitForScene(int sceneIndex) {
    _tour.waitUntil(format("scene %d of the level", sceneIndex + 1), [sceneIndex] {
        return !Director::get().isInTransition() && scene() &&
               scene()->getSceneIndex() == sceneIndex;
    });
    return scene();
}

// A locked tool may be touchable long before it is needed. It has its turn only when the scene
// waits for it or has come to its type, so that gems are not spent early.
bool LevelPlayer::hasItsTurn(TreatmentTool& tool) {
    if (!canBeTouched(tool)) return false;
    if (!tool.isToolLocked()) return true;
    return scene() && (scene()->isWaitingFor(&tool) ||
                       scene()->getCurrentToolIndex() == tool.getToolTypeIdx());
}

TreatmentTool* LevelPlayer::waitForTool(const std::string& name) {
    // A finger still down from the last step would get in the way of the next touch.
    _tour.release();
    auto* tool = _tour.waitFor<TreatmentTool>("the turn of \"" + name + '"', [&](auto& each) {
        return each.getName() == name && hasItsTurn(each);
    });
    if (!tool->isToolLocked()) return tool;
    buy(tool);
    // Looks the tool up again after the purchase; it is unlocked now, so this goes no deeper.
    return waitForTool(name);
}

void LevelPlayer::buy(TreatmentTool* tool) {
    // Worked out before the purchase, to be compared with the balance afterwards.
    const int gemsLeft = saved::gems() - tool->getGemNum();
    // Held on to through the popup, since its name, picture and lock are still needed.
    const Ptr<TreatmentTool> bought = tool;
    _tour.expect(gemsLeft >= 0, "there are enough gems for \"" + tool->getName() + '"');
    _tour.tap(tool);
    _tour.waitUntil("the unlock popup", [] { return see<UnlockPopup>(); });
    _tour.shot("buy " + bought->getName());
    const auto* offered = see<ImageView>("item");
    _tour.expect(offered && offered->getPicture(), "the popup shows what it offers");
    // Compares outlines rather than names, so a popup that offers another tool, or this one in
    // another pose, is noticed.
    const float likeness =
        shapeLikeness(*offered->getPicture(), *bought->getDefaultImg()->getSpriteFrame());
    _tour.expect(likeness > SAME_SHAPE,
                 format("the popup's \"%s\" has the shape that the tray shows (%.0f%% alike)",
                        bought->getName().c_str(), 100 * likeness));
    _tour.tapButton("btn_yellow_l");
    _tour.expect(!bought->isToolLocked(), "the tool is unlocked");
    _tour.expectEqual(saved::gems(), gemsLeft, "the gem balance");
}

void LevelPlayer::tapTool(const std::string& name) {
    _tour.tap(waitForTool(name));
}

// Fails if the tool does not follow the touch. The lift may already end its step, so a caller that
// needs it in hand asks isHolding() again.
TreatmentTool* LevelPlayer::pickUp(const std::string& name) {
    _held = waitForTool(name);
    _tour.press(_tour.aimAt(handleOf(_held)));
    _tour.expect(isHolding(), '"' + name + "\" is picked up");
    _tour.slideBy(LIFT, Hand::CAREFUL, [this] { return !isHolding(); });
    return _held;
}

// Takes a tool the caller already has, without waiting for its turn or checking that it follows.
// If its handle is off screen nothing is pressed, so ask isHolding() afterwards.
void LevelPlayer::grab(TreatmentTool* tool) {
    _held = tool;
    if (!isOnScreen(handleOf(tool))) return;
    _tour.press(middleOf(handleOf(tool)));
    _tour.slideTo(withinWindow(_tour.getFinger() + LIFT), Hand::CAREFUL,
                  [this] { return !isHolding(); });
}

bool LevelPlayer::isHolding() const {
    // Covers a tool that has gone, been hidden or been switched off, as happens when its step ends
    // under the finger.
    if (!_tour.isPressed() || !_held || !_held->isShown() || !_held->isEnabled()) return false;
    // A self-contained tool shows its picture for use while it is held; a tray tool is the one
    // that the manager has as touched.
    if (dynamic_cast<SpaTool*>(_held.get())) return _held->getUseImg()->isVisible();
    return ToolManager::getInstance()->getTouchedTool() == _held.get();
}

// Where the working end is now. A tray tool tells it; for a self-contained one it follows from the
// finger: at (300, 200) with an offset of (0, -50) it is (300, 250).
Vec2 LevelPlayer::getTip() const {
    _tour.expect(_held, "a tool was picked up");
    if (const auto* trayTool = dynamic_cast<Tool*>(_held.get())) return trayTool->getResponsePos();
    return _tour.getFinger() - static_cast<SpaTool*>(_held.get())->getOffset();
}

Rect LevelPlayer::getTarget(const std::string& name) const {
    _tour.expect(_held, "a tool was picked up");
    const auto& targets = _held->getRects();
    // Without a name, the first target in the map's order is taken.
    const auto target = name.empty() ? targets.begin() : targets.find(name);
    _tour.expect(target != targets.end(), '"' + _held->getName() + "\" has the target " + name);
    return target->second;
}

/// As near as the window allows.
Vec2 LevelPlayer::fingerFor(Vec2 tip) const {
    // Moves the finger by as much as the working end is off. With the finger at (100, 100) and the
    // end at (100, 160), reaching (200, 200) takes the finger to (200, 140).
    return withinWindow(_tour.getFinger() + (tip - getTip()));
}

// Each aim measures the working end afresh, which makes up for a tool that turned on the way.
// Stops early when the tool is let go or the condition holds, and does not fail if it falls short.
void LevelPlayer::carryTo(Vec2 point, const Condition& until) {
    const auto isOver = [&] { return !isHolding() || (until && until()); };
    for (int aim = 0; aim < AIMS && !isOver() && getTip().distanceTo(point) > NEAR; ++aim) {
        _tour.slideTo(fingerFor(point), Hand::USUAL, isOver);
    }
}

void LevelPlayer::carryInto(const Rect& area, const Condition& until) {
    carryTo(area.center(), until);
    // Reaching the target may end the step and take the tool away, so that counts as having
    // arrived.
    _tour.expect(!isHolding() || (until && until()) || area.contains(getTip()),
                 "the tool's working end can reach its target");
}

void LevelPlayer::rub(const Rect& area, const std::string& what, const Condition& done) {
    carryInto(area, done);
    // An area of 200 by 80 is rubbed from (-50, -20) to (50, 20) around its middle, well inside
    // its edges.
    const Vec2 stroke = Vec2(area.size.width, area.size.height) * STROKE;
    rubBetween(area.center() - stroke, area.center() + stroke, what, done);
}

// Needs a tool in hand, since the gesture is checked against that tool's first target. Returns the
// two ends of the stroke, for rubAsShown() to follow.
std::pair<Vec2, Vec2> LevelPlayer::watchRubbingHint(const Node* surface) {
    _tour.waitUntil("the hand that shows the rub", [] { return sees("hand0.png"); });
    const Gesture shown = watchHint(_tour, seePictures("hand0.png").front(), ONE_STROKE_SECONDS);
    const auto [from, to] = shown.ends();
    _tour.expect(shown.isRub(), "the hand shows a rub");
    _tour.expect(shown.staysOn(getTarget()), "the hand rubs on the target");
    // The middle of the stroke decides, so its ends may reach beyond the surface.
    _tour.expect(surface && surface->getWorldBox().contains((from + to) / 2),
                 "the hand rubs the surface");
    _tour.shot("how to rub");
    return {from, to};
}

void LevelPlayer::rubAsShown(const Node* surface) {
    const auto [from, to] = watchRubbingHint(surface);
    carryTo(from);
    _tour.shot("rubbing");
    // There is no count to go by here: the tool leaving the hand is the sign that the rubbing is
    // done.
    rubBetween(from, to, "the last stroke", [this] { return !isHolding(); });
}

void LevelPlayer::rubBetween(Vec2 from, Vec2 to, const std::string& what, const Condition& done) {
    // Carrying the tool here may already have finished the work, and then it need not be in hand
    // any more.
    if (done()) return;
    _tour.expect(isHolding(), "the tool is still in hand for " + what);
    // Both ends are worked out from where the tool is now, before the first stroke moves it.
    _tour.rubUntil(what, fingerFor(from), fingerFor(to), done, Hand::CAREFUL);
}

// Pulls twice: first to just short of the end, where the step must still wait, then past it, where
// it must finish. The way must be one of the axes, with length 1.
void LevelPlayer::unrollToTheEnd(const std::string& rollName, Vec2 way) {
    // Held weakly, as the roll may vanish when its step ends.
    const Weak<Sprite> roll = _tour.waitFor<Sprite>(rollName);
    // The strip of this pass is drawn over those of earlier ones.
    const Weak<Sprite> strip = _tour.waitFor<Sprite>("ClipGauze");
    const Weak<ClipLayer> clip = dynamic_cast<ClipLayer*>(strip->getParent());
    _tour.expect(clip, "the strip is uncovered by a clip layer");
    // Measures what is drawn, not the sprite's box, whose clear margin would falsify the shares.
    const Rect drawn = inkOf(*strip);
    const float length = way.x != 0 ? drawn.size.width : drawn.size.height;
    const float end = reachOf(drawn, way);
    // The uncovered part of the strip, from 0 to 1, measured along the way of the pull.
    const auto shownShare = [&] {
        const Rect shown = clip->getCutRect().intersection(drawn);
        return (way.x != 0 ? shown.size.width : shown.size.height) / length;
    };
    // The child holds the roll where it is drawn.
    const auto pullTo = [&](float reach) {
        // The finger moves by what the uncovered part still lacks. For a strip from x = 100 to
        // 500, uncovered as far as 140, the first pull aims at 480 and so goes 340 to the right.
        const Vec2 grip = inkOf(*roll).center();
        _tour.drag(grip, grip + way * (reach - reachOf(clip->getCutRect(), way)), Hand::CAREFUL);
    };

    pullTo(end - (1 - NEARLY_ALL) * length);
    _tour.shot("most of the way");
    _tour.expect(roll && scene()->getIndicatorLayer()->getChildCount() > 0,
                 "the gauze still waits, with its arrow");
    // Leaves two hundredths above the share aimed at, for the inexactness of the drag.
    _tour.expect(shownShare() < NEARLY_ALL + 0.02f,
                 format("%.0f%% of the strip shows while it waits", 100 * shownShare()));
    _tour.expect(reachOf(inkOf(*roll), way) <= end + 1,
                 format("the roll stops short of the strip's end while it waits (it is %.0f past)",
                        reachOf(inkOf(*roll), way) - end));

    // Goes 30 beyond the end, so that the last bit is surely uncovered.
    pullTo(end + 30);
    _tour.expect(shownShare() > 0.99f, "the strip shows whole when its step ends");
}

// For a tool that works by being brought to its target. It must still be in hand after the lift,
// or the carrying would prove nothing.
void LevelPlayer::use(const std::string& name, const std::string& target) {
    pickUp(name);
    _tour.expect(isHolding(), '"' + name + "\" starts outside its target");
    carryInto(getTarget(target));
    _tour.release();
}

void LevelPlayer::rubAway(const std::string& name) {
    const Ptr<TreatmentTool> tool = pickUp(name);
    _tour.expect(tool->getBoneRectCount() > 0, '"' + name + "\" has something to rub");
    // Goes on until no target is left, whichever order they are finished in. A tool that was let
    // go in between is picked up again.
    while (tool->getBoneRectCount() > 0) {
        if (!isHolding()) pickUp(name);
        // Copied, because the entry may go from the map while it is being rubbed.
        const std::string target = tool->getRects().begin()->first;
        // On the way, or where targets overlap, another may be finished first.
        const int left = tool->getBoneRectCount();
        // Any target finished ends this round, and the next one then picks from what is left.
        rub(getTarget(target), '"' + target + "\" to be done",
            [&] { return tool->getBoneRectCount() < left; });
    }
    _tour.release();
}

// For a scene played to its end, where all tools are paid; a skipped one fails here.
void LevelPlayer::collectReward() {
    _tour.release();
    _tour.waitUntil("the reward popup", [] { return see<FinishLayer>(); });
    // Weak, since the scene may be gone once the button is tapped; that counts as handed over too.
    const Weak<CustomLevelLayer> finished = scene();
    _tour.expect(finished && finished->isGameFinish(), "the scene ended normally");
    const int reward = rewardFor(*finished, finished->getToolsNumber());
    // Read before the button is tapped, as the reward is added by then.
    const int coins = saved::coins();

    _tour.waitFor<Widget>("the coins to be counted", [](Widget& each) {
        return each.getName() == "btn_ok" && each.isUsable();
    });
    _tour.shot("reward");
    _tour.expectEqual(see<BitmapText>("number")->getText(), format("%d/%d", reward, reward),
                      "the count");
    _tour.tapButton("btn_ok");
    _tour.expect(!finished || finished->hasHandedOver(), "the scene has handed over");
    _tour.expectEqual(saved::coins(), coins + reward, "the coin balance");
    expectNoLoopingSound();
}

void LevelPlayer::skipScene() {
    // Asks to skip, agrees, and then closes the reward popup.
    for (const char* button : {"btn_skip", "btn_yes", "btn_ok"}) _tour.tapButton(button);
}

// The flag tells whether the level should report its end: then exactly one exit and one finish
// event are expected, otherwise none. A skip event is wrong in both cases.
void LevelPlayer::waitForCelebrationAndMap(bool reported) {
    constexpr double INTO_THE_FIREWORKS = 0.8;
    _tour.waitUntil("the fireworks", [] { return see<namespaceWz::WzFireworks>(); });
    _tour.wait(INTO_THE_FIREWORKS);
    _tour.shot("celebration");
    _tour.wait(INTO_THE_FIREWORKS / 2);
    _tour.shot("second wave");
    waitForMap();
    _tour.expectEqual(countEvents("exit"), reported ? 1 : 0, "the number of exit events");
    _tour.expectEqual(countEvents("levelfinish"), reported ? 1 : 0, "the number of finish events");
    _tour.expectEqual(countEvents("skip"), 0, "the number of skip events");
}

// Unlike scene(), this also counts a layer that has handed over or is not built yet, so it stays
// true between two scenes.
bool LevelPlayer::isInLevel() {
    Scene* running = Director::get().getRunningScene();
    return running->find([](Node& node) { return dynamic_cast<CustomLevelLayer*>(&node); });
}

void LevelPlayer::waitForMap() {
    _tour.waitUntil("the map", [] { return see<MapScene>() && !Director::get().isInTransition(); });
    // More than one would mean that the level is still waiting beneath the map.
    _tour.expectEqual(Director::get().countScenes(), 1u, "the number of scenes on the stack");
    expectNoLoopingSound();
}

void LevelPlayer::expectNoLoopingSound() {
    const auto looping = Audio::get().getLoopingEffects();
    // The message is put together even when the check passes, so front() must not be called on an
    // empty list.
    _tour.expect(looping.empty(), looping.empty() ? "" : looping.front() + " has stopped");
    // Asked separately, because the helper keeps its own note of a loop sound.
    _tour.expect(!AudioHelper::getInstance()->hasLoopSound(), "the loop sound has stopped");
}

// The slashes make it match a whole part of the event's path: "exit" does not find "/exited/".
// Events from before this player was made are left out.
int LevelPlayer::countEvents(const std::string& action) const {
    const auto& events = _tour.game().platform().events;
    return static_cast<int>(std::count_if(
        events.begin() + static_cast<ptrdiff_t>(_earlierEvents), events.end(),
        [&](const std::string& each) { return each.find('/' + action + '/') != each.npos; }));
}

}  // namespace playtest
