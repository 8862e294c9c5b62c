/*
 * Plays the injection level in two scenes, first preparing the syringe and then giving the
 * injection and sticking on a plaster, and checks the arrows, hints and balances on the way. The
 * steps are free functions that share a tour and a player, while small helpers look up the patient
 * and the arrow afresh at each call, because these change as the level goes on. The listed tours
 * differ in how the bottle is shaken, which plaster is chosen, what the player owns and whether
 * the first scene is skipped. The exported function needs the first scene on screen and ends on
 * the map.
 */
#include "tools/playtest/tours/Level3Tour.h"

#include <algorithm>
#include <functional>

#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/levels/level3/Level3.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/libs/qob_extends/WzArmature.h"
#include "engine/render/SpriteFrameCache.h"
#include "tools/playtest/tours/ItemBoxPlayer.h"
#include "tools/playtest/tours/LevelPlayer.h"

namespace playtest {
namespace {

constexpr int LEVEL_INDEX = 2;

// Needs the level's scene on screen, as the result of the lookup is used without a test.
Armature* body() {
    return see<Level3>()->getBody();
}

// The first child of the indicator layer, or null when the layer is empty or that child is no
// sprite. Callers read null as "no arrow is waiting", so ask again after each tap and do not keep
// the pointer.
Sprite* arrow() {
    const auto& arrows = LevelPlayer::scene()->getIndicatorLayer()->getChildren();
    return arrows.empty() ? nullptr : dynamic_cast<Sprite*>(&*arrows.front());
}

// Recognises the hint by its picture, as the sprite is not looked up by name.
bool isShakeHintShown() {
    return see<Sprite>([](Sprite& each) {
        return each.getSpriteFrame() == SpriteFrameCache::get().findFrame("title_shake.png");
    });
}

/// Where a point of the tool lies while it neither pulses nor is held.
Vec2 atRest(const Node* tool, Vec2 fraction) {
    // Worked out from position, size and anchor, leaving out the tool's own scale, which a pulse
    // changes. For a tool of 80 by 100 anchored in its middle, the fraction (0.5, 1) gives a shift
    // of (0, 50), the middle of its upper edge.
    const Size size = tool->getContentSize();
    const Vec2 shift = fraction - tool->getAnchorPoint();
    return tool->getParent()->convertToWorldSpace(
        tool->getPosition() + Vec2(shift.x * size.width, shift.y * size.height));
}

/// Every arrow of this scene points down, and stands on the point with the middle of its foot
/// (as the arrow is drawn, pointing right, the middle of its lower edge). It bounces 10 down.
void expectArrowDownAt(Tour& tour, const std::string& name, Vec2 point) {
    const auto& arrows = LevelPlayer::scene()->getIndicatorLayer()->getChildren();
    const auto found = std::ranges::find(arrows, name, &Node::getName);
    tour.expect(found != arrows.end(), "there is an arrow \"" + name + '"');
    const Node* arrow = &**found;
    const Vec2 foot = arrow->getParent()->convertToWorldSpace(arrow->getPosition());
    tour.expect(arrow->getRotation() == 90 && arrow->getAnchorPoint() == anchor::BOTTOM,
                "the arrow \"" + name + "\" points down from its foot");
    // Allows for the bounce of 10 and a tolerance of 1. With the point at a height of 200, the
    // foot may be anywhere from 189 to 201, but sideways it must be less than 1 away.
    tour.expect(std::abs(foot.x - point.x) < 1 && foot.y <= point.y + 1 && foot.y >= point.y - 11,
                format("the arrow \"%s\" stands at (%.0f, %.0f), not (%.0f, %.0f)", name.c_str(),
                       point.x, point.y, foot.x, foot.y));
}

/// The top of the tool in the tray, where `showIndicator` points at it.
void expectArrowAtTool(Tour& tour, const std::string& name) {
    const WzTool* tool = LevelPlayer::scene()->getToolByName(name);
    tour.expect(tool, "there is a tool \"" + name + '"');
    expectArrowDownAt(tour, name, atRest(tool, anchor::TOP));
}

/// Straight along the tray, as a child would. The arrow that its press shows is checked.
void dragOntoNeighbour(Tour& tour, LevelPlayer& player, const std::string& name,
                       const std::function<void(const TreatmentTool&)>& expectArrow) {
    // Held strongly, because its targets are counted again after the release, when the scene may
    // have dropped the tool.
    const Ptr<TreatmentTool> tool = player.waitForTool(name);
    const Vec2 from = tour.aimAt(tool);
    // Takes x from the middle of the target and y from the press, which keeps the drag level.
    const Vec2 to{tool->getRects().begin()->second.center().x, from.y};
    tour.press(from);
    // Stops a quarter of the way: from 100 towards 300, that is 150. The tool is then held but
    // still outside its target, which is when the arrow has to be checked.
    tour.slideTo((from * 3 + to) / 4, Hand::CAREFUL);
    tour.shot("carry " + name);
    expectArrow(*tool);
    tour.expect(tool->getBoneRectCount() == 1, '"' + name + "\" starts outside its target");
    tour.slideTo(to, Hand::CAREFUL);
    tour.release();
    // A target that has been reached is taken off the tool's list, so the count falls from 1 to 0.
    tour.expect(tool->getBoneRectCount() == 0, '"' + name + "\" has reached its target");
}

// The patch is the clean skin: its opacity rises with the rubbing, and 255 means that the arm is
// clean. The first go stops soon after 100, to show that letting go ends the sound and leaves the
// rest to be rubbed in a second go.
void cleanArm(Tour& tour, LevelPlayer& player) {
    const Ptr<Sprite> patch = body()->getDisplay(Level3::PATCH);
    player.pickUp("swab_cotton");
    player.watchRubbingHint(patch);
    player.rub(player.getTarget(), "half the patch", [&] { return patch->getOpacity() > 100; });
    tour.shot("rubbing");
    tour.release();
    player.expectNoLoopingSound();
    tour.expect(patch->getOpacity() < 255, "there is more to rub");
    player.rubAway("swab_cotton");
    tour.expect(patch->getOpacity() == 255, "the arm is clean");
}

// Scene 0. Each tool is offered after the step before it, so the order is fixed: bottle, dry swab,
// wet swab, needle.
void prepareInjection(Tour& tour, LevelPlayer& player) {
    player.waitForScene(0);
    tour.step("open the alcohol");
    tour.expect(!player.scene()->getToolByName("alcoholBottle")->isToolLocked(),
                "the first touch of the level costs nothing");
    player.tapTool("alcoholBottle");
    tour.wait(0.4);
    tour.shot("the stopper pops");

    player.waitForTool("swab");
    tour.step("dip the swab");
    dragOntoNeighbour(tour, player, "swab", [&](const TreatmentTool& swab) {
        const Rect bottle = swab.getRects().begin()->second;
        // This arrow has no name. It stands on the bottle that the swab must reach, and not on a
        // tool.
        expectArrowDownAt(tour, "", bottle.at(anchor::TOP) + Vec2(-8, 10));
    });
    tour.wait(0.7);
    tour.shot("in the bottle");

    // The dipped swab is a tool of its own, with another name than the dry one.
    const Ptr<TreatmentTool> wetSwab = player.waitForTool("swab_cotton");
    tour.step("clean the arm");
    expectArrowDownAt(tour, "swab_cotton", atRest(wetSwab, anchor::CENTER) + Vec2(0, 50));
    cleanArm(tour, player);

    tour.step("fit the needle");
    // The arrow stands at the needle until it is picked up, and during the carry at the syringe it
    // must be fitted to.
    expectArrowAtTool(tour, "needle2");
    tour.expect(!player.scene()->getToolByName("needle1")->isEnabled(), "the syringe stays put");
    dragOntoNeighbour(tour, player, "needle2",
                      [&](const TreatmentTool&) { expectArrowAtTool(tour, "needle1"); });
    tour.shot("assembled");
    player.collectReward();
}

void shakeBottle(Tour& tour, Shake shake) {
    // The hint disappears when the shake is accepted, so its absence is the sign. This holds only
    // after the hint has been seen, which the caller waits for.
    const auto isShaken = [] { return !isShakeHintShown(); };
    tour.wait(0.5);
    tour.expect(!isShaken(), "the bottle waits to be shaken");
    if (shake == Shake::Pointer) {
        const Vec2 middle = VisibleRect::center();
        tour.press(middle);
        tour.rubUntil("the shake", middle - Vec2(50, 0), middle + Vec2(50, 0), isShaken);
        tour.release();
    } else if (shake == Shake::Key) {
        tour.setKey(TiltSimulator::Key::Shake, true);
        tour.wait(0.1);
        tour.setKey(TiltSimulator::Key::Shake, false);
    } else {
        // A tilt to 0.44 must not count, though it is held for a while. The next reading of -0.01
        // changes x by 0.45 at once, and that must count.
        tour.setSensor(Acceleration{0.44, -1, 0});
        tour.wait(0.2);
        tour.expect(!isShaken(), "a nudge is no shake");
        tour.setSensor(Acceleration{-0.01, -1, 0});
        tour.wait(0.1);
        tour.setSensor({});
    }
    tour.expect(isShaken(), "the bottle is shaken");
}

/// Taps where the hint arrow points.
void followArrow(Tour& tour, const std::string& step) {
    // The arrow comes when the syringe is ready, and an earlier tap would not count. It is drawn
    // pointing right, so the middle of its right edge is the tip, wherever it is turned on screen.
    tour.waitUntil("the arrow", arrow);
    tour.step(step);
    tour.tap(arrow()->convertToWorldSpace(arrow()->getContentSize().at(anchor::RIGHT)));
    tour.expect(!arrow(), "the syringe has taken the tap");
}

/// A hand carries a syringe from the tray into the bottle, the way that the real one must go.
void expectCarryHint(Tour& tour, LevelPlayer& player) {
    // Must run before the syringe is picked up, since the hint goes away with it.
    const Ptr<TreatmentTool> needle = player.waitForTool("needle");
    const Rect bottle = needle->getRects().begin()->second;
    const Weak<Node> hint =
        LevelPlayer::scene()->getIndicatorLayer()->getChildByName("syringe_carry");
    tour.expect(hint, "a hint shows the way of the syringe");
    tour.expect(hint->getPosition().distanceTo(atRest(needle, anchor::CENTER)) < 1,
                "the hint starts at the syringe");
    Vec2 last;
    tour.waitUntil("the hint to rest in the bottle", [&] {
        // Stores the present position and returns the one from the poll before, so the hint is
        // still when two polls agree. Full opacity and a place inside the bottle rule out a rest
        // at the start of its way.
        const bool still = hint && hint->getPosition() == std::exchange(last, hint->getPosition());
        return still && hint->getOpacity() == 255 && bottle.contains(last);
    });
    tour.shot("the way to the bottle");
}

// One tap on the arrow draws the medicine and a second one injects it. The tap between them, while
// the syringe is still drawing, must change nothing, so the second arrow has to appear all the
// same.
void inject(Tour& tour, LevelPlayer& player) {
    tour.step("bring the syringe");
    expectCarryHint(tour, player);
    player.use("needle");
    tour.expect(!see("syringe_carry"), "the hint has gone with the syringe");
    tour.wait(0.2);
    tour.shot("into the bottle");
    followArrow(tour, "draw the medicine");
    tour.wait(0.7);
    tour.shot("drawing");
    const auto* needle = see<namespaceWz::WzArmature>();
    tour.tap(steps::worldCenterOf(needle->getDisplay("needletube_3")));  // Too early to count.
    followArrow(tour, "inject");
    tour.expectEqual(body()->getAnimation().getCurrentMovement(), "sad", "the patient's movement");
    tour.wait(0.7);
    tour.shot("injecting");
    player.waitForTool("paste");
    tour.waitUntil("the fever to go",
                   [] { return body()->getDisplay("fever")->getOpacity() == 0; });
}

void stickOnPlaster(Tour& tour, LevelPlayer& player, int plaster) {
    tour.step("open the plasters");
    player.tapTool("paste");
    tour.step("choose a plaster");
    chooseDesign(tour, plaster);
    tour.wait(0.6);
    tour.shot("plastered");
    // Loads the expected picture just to compare textures, which relies on sprites of the same
    // file sharing one texture. Plaster 4 is woundplast2_U4_4.png.
    const Texture* chosen =
        Sprite::create(format("Levels/Level3/woundplast2_U%d_%d.png", plaster, plaster))
            ->getTexture();
    const Sprite* stuck = see<Sprite>([&](Sprite& each) { return each.getTexture() == chosen; });
    tour.expect(
        stuck && body()->getDisplay(Level3::PATCH)->containsWorldPoint(steps::worldCenterOf(stuck)),
        "the chosen plaster is on the arm");
}

// Scene 1. The hint is awaited before the shake, because its disappearance is what proves the
// shake.
void giveInjection(Tour& tour, LevelPlayer& player, Shake shake, int plaster) {
    player.waitForScene(1);
    tour.step("take the medicine");
    player.tapTool("bottle");
    tour.waitUntil("the shake hint", isShakeHintShown);
    tour.step("shake it");
    shakeBottle(tour, shake);
    inject(tour, player);
    stickOnPlaster(tour, player, plaster);
    player.collectReward();
}

void playOnce(Tour& tour) {
    // Set before the level starts, so that the balance at the end can be worked out exactly.
    setEncIntDefault(saved::COINS, 200);
    startLevel(tour, LEVEL_INDEX);
    tour.setInterruptible(true);
    // The seed picks plaster 3, 4 or 5; seed 7 gives 4. All three must cost the same, as the
    // balance below does not depend on the seed.
    playLevel3(tour, Shake::Pointer, 3 + static_cast<int>(tour.options().seed % 3));
    // 200 at the start, 210 earned and 300 spent leave 110.
    tour.expectEqual(saved::coins(), 200 + 7 * 30 - 300, "the coin balance");
    tour.expectEqual(saved::gems(), 20 - 5, "the gem balance after the swab's price");
    tour.expectEqual(std::ranges::count(tour.game().platform().screens, "wardel1.0_core_injection"),
                     1, "the number of screen events");
}

// The first pass unlocks plaster 4 with a video, and the second chooses the same one after a
// restart. A different plaster in the second pass would not show that the unlocking was kept.
void playTwice(Tour& tour) {
    tour.game().platform().online = true;
    tour.game().platform().video.script = ScriptedAds::Script::PlaysThrough;
    startLevel(tour, LEVEL_INDEX);
    playLevel3(tour, Shake::Key, 4);
    tour.expectEqual(tour.game().platform().video.requests, 1, "the number of videos");

    // With no gems, no network and too few coins, it passes only if nothing is locked any more.
    tour.game().platform().online = false;
    tour.restart();
    setEncIntDefault(saved::COINS, 0);
    startLevel(tour, LEVEL_INDEX, 0);
    playLevel3(tour, Shake::Sensor, 4);
}

void skipThePreparation(Tour& tour) {
    startLevel(tour, LEVEL_INDEX, 0);
    LevelPlayer player(tour);
    tour.step("skip");
    player.skipScene();
    player.waitForScene(1);
    // The skip must leave the arm as the swab would have, since the plaster is later looked for on
    // this patch.
    tour.expect(body()->getDisplay(Level3::PATCH)->getOpacity() == 255, "the arm is clean");

    giveInjection(tour, player, Shake::Pointer, 2);
    player.waitForMap();
    // A skipped level is left but not finished, so it reports one exit and no finish.
    tour.expectEqual(player.countEvents("exit"), 1, "the number of exit events");
    tour.expectEqual(player.countEvents("levelfinish"), 0, "the number of finish events");
}

const Listed once({.name = "level3",
                   .summary = "The injection: shakes with the pointer, and buys a plaster",
                   .script = playOnce,
                   .hasPatient = true,
                   .interruptions = levelInterruptions()});
const Listed twice({.name = "level3_twice",
                    .summary = "Shakes with Space and the sensor; a video's plaster is kept",
                    .script = playTwice});
const Listed skipped({.name = "level3_skip",
                      .summary = "Gives the injection after a skip, which is not celebrated",
                      .script = skipThePreparation});

}  // namespace

// One player serves both scenes. Interruptions are switched off before the celebration, whether or
// not the caller had allowed them.
void playLevel3(Tour& tour, Shake shake, int plaster) {
    LevelPlayer player(tour);
    prepareInjection(tour, player);
    giveInjection(tour, player, shake, plaster);

    tour.setInterruptible(false);
    player.waitForCelebrationAndMap();
}

}  // namespace playtest
