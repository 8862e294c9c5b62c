/*
 * Plays the rescue in its three scenes and checks hints, pictures and the count of done tools at
 * each step. The order is fixed, because finishing one tool brings the next: cuff, pump, needle
 * and stethoscope, then nose and mouth, then towel, defibrillator and oxygen. playLevel1 holds
 * that whole path, and two of the scripts run it, one of them after leaving every scene half done.
 * The third clears the nose with pictures taken away, and then skips to the map. Positions are
 * read from the skeletons and hints on screen, mostly just before the finger goes there.
 */
#include "tools/playtest/tours/Level1Tour.h"

#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/levels/level1/Level1_index.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/Armature.h"
#include "tools/playtest/tours/Hints.h"
#include "tools/playtest/tours/LevelPlayer.h"

namespace playtest {
namespace {

constexpr int LEVEL_REWARD = 270;
/// How far a hint's picture may lie from what it points at.
constexpr float HINT_REACH = 30;

// Compares the whole name and gives null when no such skeleton is seen, which callers use to test
// whether a tool has been put on the patient.
Armature* seeSkeleton(const std::string& name) {
    return see<Armature>([&name](Armature& each) { return each.getSkeletonName() == name; });
}

// Goes by the beginning of the name, so that more than one skeleton may match; the last one is
// taken. There must be a patient on screen, as the list may not be empty here.
Armature* seePatient() {
    const auto patients = seeAll<Armature>(
        [](Armature& each) { return each.getSkeletonName().starts_with("level1_Body"); });
    return patients.back();
}

// Everything in the indicator layer counts as a hint, so a size of 1 also says that no old hint
// was left behind.
std::vector<Node*> hints() {
    return LevelPlayer::scene()->getIndicatorLayer()->getChildren();
}

void expectHintAt(Tour& tour, const Rect& target, const std::string& what) {
    tour.expectEqual(hints().size(), 1u, "the number of hints for " + what);
    // Widens the target by the reach on every side: 100 by 60 becomes 160 by 120 around the same
    // centre. The hint only has to touch that area.
    const Rect near = Rect::around(
        target.center(), {target.size.width + 2 * HINT_REACH, target.size.height + 2 * HINT_REACH});
    tour.expect(hints().front()->getWorldBox().intersects(near), "the hint points at " + what);
}

Rect boxOf(const Armature* skeleton, const std::string& bone) {
    return skeleton->getDisplay(bone)->getWorldBox();
}

void shotAfter(Tour& tour, double seconds, const std::string& name) {
    tour.wait(seconds);
    tour.shot(name);
}

// The count belongs to the current scene: it reaches 3 in the first, and is 2 after the nose in
// the second.
void expectDone(Tour& tour, int tools) {
    tour.expectEqual(LevelPlayer::scene()->getToolsDoneCount(), tools, "the count of done tools");
}

void waitForHint(Tour& tour) {
    tour.waitUntil("a hint", [] { return !hints().empty(); });
}

/// It bobs on the close-up's band, where the cuff goes.
bool isCuffArrow(Sprite& sprite) {
    // Running actions tell the arrow from the still pictures that share its layer.
    return sprite.getParent() == LevelPlayer::scene()->getContentLayer() &&
           sprite.countRunningActions() > 0;
}

/// The upper arm in the close-up.
Vec2 cuffPlace() {
    return VisibleRect::center() + Vec2(80, 265);
}

void putCuffOn(Tour& tour, LevelPlayer& player) {
    // Picking up the cuff is what brings the close-up, so each new try has to wait for it again.
    const auto holdCuffUp = [&] {
        player.pickUp("sphygmomanometer");
        tour.waitUntil("the close-up", [] { return see<Level1_index>(); });
    };
    tour.step("watch the hand");
    waitForHint(tour);
    // Watched before the cuff is touched, since picking it up replaces this hint with the one
    // close up.
    const Gesture shown = watchHint(tour, hints().front(), 4);
    tour.expect(shown.isDrag(), "the hand shows a drag");
    tour.expect(player.waitForTool("sphygmomanometer")->getWorldBox().contains(shown.start()),
                "the hand starts at the cuff");
    // The arm that the close-up shows, as it lies before the view comes close.
    tour.expect(boxOf(seePatient(), "upper_arm_r").contains(shown.end()),
                "the hand ends on the arm");
    shotAfter(tour, 2.3, "the first move");

    tour.step("let go of the cuff too soon");
    holdCuffUp();
    tour.expect(hints().size() == 1 && hints().front()->getName() == "way_to_band",
                "the first move has made way for the hand close up");
    // Letting go before the arm must undo the whole attempt: the close-up goes, no tool counts as
    // done, and the first hint comes back.
    tour.release();
    tour.expect(!see<Level1_index>(), "the close-up has gone");
    expectDone(tour, 0);
    waitForHint(tour);

    // As a child would: along the first move, and on from there as the close-up's hand shows.
    tour.step("carry the cuff as the hands show");
    holdCuffUp();
    player.carryTo(shown.end());
    tour.shot("the arm");
    tour.waitUntil("the hand close up", [] { return see("way_to_band"); });
    shotAfter(tour, 0.7, "the hand close up");
    // Watched with the cuff still held, because this hint starts from where the finger has brought
    // it.
    const Gesture rest = watchHint(tour, see("way_to_band"), 2);
    tour.expect(rest.isDrag(), "the hand close up shows a drag");
    tour.expect(see("sphygmomanometer")->getWorldBox().contains(rest.start()),
                "the hand close up starts at the cuff in the finger");
    tour.expect(
        see<Sprite>(isCuffArrow)
            ->getWorldBox()
            .intersects(Rect::around(rest.end(), {Gesture::FINGER_WIDTH, Gesture::FINGER_WIDTH})),
        "the hand close up ends at the arrow on the band");
    // Goes to where the hint ended and not to a fixed place, so a hint that leads astray fails the
    // step.
    player.carryTo(rest.end());
    tour.release();
    tour.expect(seeSkeleton("sphygmomanometer"), "the cuff is on the arm");
    tour.expect(!see("way_to_band"), "the hand close up has gone");
}

void pump(Tour& tour, LevelPlayer& player) {
    tour.step("pump");
    // Two skeletons have this bone: the first gives the bulb to tap, the last the gauge to read.
    // The count is checked because both are taken by their place in the list.
    const auto cuffs = seeAll<Armature>([](Armature& each) { return each.getBone("air0"); });
    tour.expectEqual(cuffs.size(), 2u, "the number of the cuff's skeletons");
    const Rect bulb = boxOf(cuffs.front(), "sphygmomanometer_air");
    const Weak<Armature> gauge = cuffs.back();
    for (int count = 1; count <= 6; ++count) {
        expectHintAt(tour, bulb, "the bulb");
        // Width and needle are noted before each tap, so every one of the six pumps has to move
        // both, not just their sum.
        const float width = boxOf(gauge, "cuff").size.width;
        const float reading = gauge->getBone("needle")->getRotation();
        tour.tap(bulb.center());
        if (count == 3) tour.shot("pumping");
        tour.wait(0.4);
        tour.expect(boxOf(gauge, "cuff").size.width > width, "the cuff swells");
        tour.expect(gauge->getBone("needle")->getRotation() > reading, "the needle climbs");
    }
    tour.step("read the gauge");
    tour.tap(bulb.center());  // One too many.
    shotAfter(tour, 1.5, "the reading");
    // The next tool appears only once the cuff is finished with, so this wait also covers the end
    // of the reading.
    player.waitForTool("needletube");
    expectDone(tour, 1);
}

void inject(Tour& tour, LevelPlayer& player) {
    tour.step("insert the needle");
    player.pickUp("needletube");
    shotAfter(tour, 0.1, "needle in hand");
    player.carryInto(player.getTarget());
    tour.release();
    shotAfter(tour, 0.3, "ouch");
    for (int push = 1; push <= 2; ++push) {
        waitForHint(tour);
        tour.step(format("push the plunger %d", push));
        // Looked up for each push, and its box taken before the tap, as the plunger lies farther
        // in the second time.
        const Armature* needle = seeSkeleton("needletube");
        const Rect plunger = boxOf(needle, "plunger");
        expectHintAt(tour, plunger, "the plunger");
        tour.tap(plunger.center());
        tour.tap(plunger.center());  // Does not count while it moves.
        tour.wait(0.3);
        // Going in means going right on the screen, so the middle of the plunger must have a
        // greater x than before.
        tour.expect(boxOf(needle, "plunger").midX() > plunger.midX(), "the plunger goes in");
    }
    player.waitForTool("stethoscope");
    expectDone(tour, 2);
}

void listenToHeart(Tour& tour, LevelPlayer& player) {
    tour.step("listen to the heart");
    const Ptr<TreatmentTool> stethoscope = player.pickUp("stethoscope");
    tour.slideBy({0, 120});
    tour.shot("stethoscope in hand");
    player.carryInto(boxOf(seePatient(), "torso"));
    tour.release();
    tour.expect(seeSkeleton("stethoscope"), "the heart is heard");
    // Taken while the tool is at hand: the same picture is checked when it is put down and watched
    // until the heartbeat ends.
    Sprite* picture = stethoscope->getUseImg();
    tour.expect(
        picture->getAnchorPoint() == anchor::CENTER && picture->getPosition() == Vec2(-100, 100),
        "the stethoscope is put down in its place");
    shotAfter(tour, 1.1, "heartbeat");
    // The condition does two jobs: it ends the wait at the third done tool, and until then checks
    // on each call that the stethoscope has not vanished.
    tour.waitUntil("the heartbeat to end", [&] {
        if (LevelPlayer::scene()->getToolsDoneCount() == 3) return true;
        tour.expect(isOnScreen(picture), "the stethoscope stays in sight");
        return false;
    });
    player.collectReward();
}

bool isDebris(Node& node) {
    return node.getName() == "grass" || node.getName() == "ironwire" || node.getName() == "paper";
}

// The tweezers carry this mark while they hold something. Passed to carryTo or carryInto, it tells
// when a bit has been gripped or dropped.
bool isFull(const Node* tweezers) {
    return tweezers->getUserObject().asString() == "full";
}

Vec2 dishPlace() {
    return {VisibleRect::center().x - 180, 280};
}

void expectNothingSpilt(Tour& tour) {
    for (Node* bit : seeAll<Node>(isDebris)) {
        // A bit must lie with its centre inside its parent, be that the nose or the dish; its
        // edges may stick out.
        const Rect around = bit->getParent()->getWorldBox();
        tour.expect(around.contains(bit->getWorldBox().center()), "no bit misses the dish");
    }
}

void clearNose(Tour& tour, LevelPlayer& player) {
    tour.step("look into the nose");
    const Ptr<TreatmentTool> magnifier = player.pickUp("magnifyingglass");
    const Rect nose = boxOf(seePatient(), "nose");
    expectHintAt(tour, nose, "the nose");
    tour.shot("magnifier in hand");
    player.carryInto(player.getTarget());
    // The lens is the first child of the tool's picture. The whole picture would not do, since its
    // middle need not be the lens.
    tour.expect(nose.contains(middleOf(magnifier->getUseImg()->getChildren().front())),
                "the lens lies on the nose");
    shotAfter(tour, 0.1, "magnifying");
    const Ptr<TreatmentTool> tweezers = player.waitForTool("tweezers");
    // Bits are counted by this parent, so one that has gone to the tweezers or the dish no longer
    // counts as being in the nose.
    const Node* closeUp = see<Node>(isDebris)->getParent();

    // Counts down the bits still in the nose, so the steps are named 5 - 4 = 1 up to 5 - 1 = 4.
    for (size_t left = 4; left > 0; --left) {
        tour.step(format("pick out debris %zu", 5 - left));
        const auto bits =
            seeAll<Node>([&](Node& each) { return each.getParent() == closeUp && isDebris(each); });
        tour.expectEqual(bits.size(), left, "the number of bits in the nose");
        const Vec2 topmost = middleOf(bits.front());
        player.pickUp("tweezers");
        player.carryTo(topmost, [&] { return isFull(tweezers); });
        tour.expect(isFull(tweezers), "the tweezers hold something");
        if (left == 4) {  // Letting go loses nothing, not even over the skip button.
            tour.slideTo(withinWindow(VisibleRect::rightTop()), Hand::FAST);
            tour.release();
            player.pickUp("tweezers");
        }
        if (left == 1) tour.shot("the last bit");
        // Stops as soon as the tweezers are empty, so that the check for spilt bits comes right
        // after the drop.
        player.carryTo(dishPlace(), [&] { return !isFull(tweezers); });
        expectNothingSpilt(tour);
    }
    expectDone(tour, 2);
}

void clearMouth(Tour& tour, LevelPlayer& player) {
    player.waitForTool("clamp");
    tour.step("open the mouth a little");
    player.use("clamp");
    // The first use opens the mouth only partly: the count stays at 2, and the clamp is offered
    // and hinted at once more.
    expectDone(tour, 2);
    expectHintAt(tour, player.waitForTool("clamp")->getWorldBox(), "the clamp");
    tour.step("open the mouth wide");
    player.use("clamp");
    player.waitForTool("longtweezers");

    tour.step("take the pit out");
    const Ptr<TreatmentTool> tweezers = player.pickUp("longtweezers");
    const Rect mouth = boxOf(seePatient(), "mouth");
    expectHintAt(tour, mouth, "the mouth");
    shotAfter(tour, 0.2, "long tweezers in hand");
    // The tweezers take the pit somewhere inside the mouth, so the search ends when they are full
    // and not at a given point.
    player.carryInto(mouth, [&] { return isFull(tweezers); });
    tour.shot("the pit");
    player.carryTo(dishPlace());
    player.collectReward();
}

// Wet places are bones of the skeleton that turn invisible as they dry, so only those with some
// opacity left are counted.
int countWetPlaces() {
    return static_cast<int>(std::ranges::count_if(seePatient()->getBones(), [](Bone* bone) {
        return bone->getName().starts_with("wet") && bone->getOpacity() > 0;
    }));
}

// Each of the three rubs must dry at least one more place, and after the last none may be wet.
void dry(Tour& tour) {
    for (int rub = 1; rub <= 3; ++rub) {
        waitForHint(tour);
        tour.step(format("dry %d", rub));
        // A touch on the towel's ring starts the drying, and the hand taps there.
        const Gesture shown = watchHint(tour, hints().front(), 1, anchor::RIGHT);
        tour.expect(shown.isTap(), "the hand shows a tap");
        tour.expect(shown.staysOn(boxOf(seePatient(), "Layer2")), "the hand taps the towel");
        const Vec2 fingertip = shown.end();
        // Noted before the first tap, since the drying starts with it.
        const int wetPlaces = countWetPlaces();
        tour.tap(fingertip);
        tour.tap(fingertip);  // Does not count while the towel rubs.
        shotAfter(tour, 0.25 * rub, "rubbing");
        // Fills the wait up to 1.2 seconds whatever the moment of the shot: for the second rub,
        // 0.5 before it and 0.7 after. The three shots thus show different moments of the rubbing.
        tour.wait(1.2 - 0.25 * rub);
        tour.expect(countWetPlaces() < wetPlaces, "the patient is drier");
    }
    tour.expectEqual(countWetPlaces(), 0, "the number of wet places");
}

// The mask is offered only after the defibrillator has done its work, so the shots in between must
// leave that time to run.
void revive(Tour& tour, LevelPlayer& player) {
    player.waitForTool("defibrillator");
    tour.step("defibrillator");
    player.pickUp("defibrillator");
    tour.shot("defibrillator in hand");
    player.carryInto(player.getTarget());
    tour.release();
    shotAfter(tour, 1.3, "charging");
    shotAfter(tour, 0.9, "snap");
    player.waitForTool("oxygen");
    tour.wait(0.3);

    tour.step("oxygen");
    player.pickUp("oxygen");
    tour.slideBy({0, 200});
    tour.shot("mask in hand");
    player.carryInto(player.getTarget());
    tour.release();
    shotAfter(tour, 1.6, "breathing");
    shotAfter(tour, 2.2, "well again");
    player.collectReward();
}

void level1(Tour& tour) {
    startLevel(tour, 0);
    // Set only once the level has been started, and only in this script, which is also the one
    // that lists interruptions.
    tour.setInterruptible(true);
    playLevel1(tour);
}

/// Faster than the view zooms in.
void flingCuff(Tour& tour, LevelPlayer& player) {
    constexpr float FLING = 3000;
    player.pickUp("sphygmomanometer");
    tour.slideTo(cuffPlace(), FLING);
    tour.release();
    // The close-up still comes although the cuff has already been let go on the arm, and it must
    // then not ask for the cuff again.
    tour.waitUntil("the close-up", [] { return see<Level1_index>(); });
    tour.expect(!see<Sprite>(isCuffArrow), "no arrow asks for the cuff that is on the arm");
}

void skipScene(Tour& tour) {
    // The finger may still hold a tool when a scene is left, and has to be lifted before the skip
    // button can be pressed.
    tour.release();
    LevelPlayer(tour).skipScene();
}

/// The next patient needs the whole treatment, wherever the last was left.
void level1AfterLeaving(Tour& tour) {
    startLevel(tour, 0);
    // Each scene is left after its first bit of progress: one push of two, one bit of debris, one
    // drying of three. playLevel1 then counts from the start, so anything carried over would upset
    // its numbers.
    LevelPlayer player(tour);
    tour.step("leave after one push of the plunger");
    flingCuff(tour, player);
    pump(tour, player);
    player.use("needletube");
    waitForHint(tour);
    tour.tap(boxOf(seeSkeleton("needletube"), "plunger").center());
    skipScene(tour);

    tour.step("leave after one bit of debris");
    player.use("magnifyingglass");
    const Ptr<TreatmentTool> tweezers = player.pickUp("tweezers");
    player.carryTo(middleOf(see<Node>(isDebris)), [&] { return isFull(tweezers); });
    player.carryTo(dishPlace(), [&] { return !isFull(tweezers); });
    skipScene(tour);

    tour.step("leave after one drying");
    // The towel is started by a tap on the patient's body here, without waiting for the hint
    // first.
    tour.tap(boxOf(seePatient(), "torso").center());
    waitForHint(tour);
    skipScene(tour);
    // Gives fireworks the time to appear, so that their absence means something.
    tour.wait(0.3);
    tour.expect(!see<namespaceWz::WzFireworks>(), "skipped scenes are not celebrated");
    player.waitForMap();
    startLevel(tour, 0);
    playLevel1(tour);
}

/// Without the dish and one kind of debris, the nose is cleared of the other bits.
void level1WithoutPictures(Tour& tour) {
    startLevel(tour, 0);
    // Must come before the pictures are removed, because the errors about them are expected and
    // are looked through at the end.
    tour.game().tolerateErrors();
    LevelPlayer player(tour);
    player.waitForScene(0);
    // Taken away while the first scene is still up, so that the second one has to do without them
    // from its beginning.
    for (const char* picture : {"level1/tray.png", "level1/grass.png"}) {
        SpriteFrameCache::get().removeFrame(picture);
    }
    skipScene(tour);
    player.waitForScene(1);
    player.use("magnifyingglass");
    const Ptr<TreatmentTool> tweezers = player.waitForTool("tweezers");

    tour.step("pick out what is there");
    tour.expect(!see("grass"), "no grass is shown");
    // Starts from the number of bits that are really there, as one kind is missing.
    for (size_t left = seeAll<Node>(isDebris).size(); left > 0; --left) {
        player.pickUp("tweezers");
        player.carryTo(middleOf(see<Node>(isDebris)), [&] { return isFull(tweezers); });
        tour.expect(isFull(tweezers), "the tweezers hold a bit");
        player.carryTo(dishPlace(), [&] { return !isFull(tweezers); });
        // Unlike in clearNose, all bits on screen are counted, so one that is dropped has to
        // disappear altogether.
        tour.expectEqual(seeAll<Node>(isDebris).size(), left - 1, "the number of bits left");
    }
    player.waitForTool("clamp");
    expectDone(tour, 2);
    skipToMap(tour);
    // Tolerating errors covers any kind, so each one is read here: a message that does not speak
    // of a sprite frame fails the tour.
    for (const std::string& error : tour.game().takeErrors()) {
        tour.expect(error.find("sprite frame") != std::string::npos, "only pictures are missed");
    }
}

const Listed listed({.name = "level1",
                     .summary = "Plays the drowning rescue",
                     .script = level1,
                     .hasPatient = true,
                     .interruptions = levelInterruptions()});
const Listed withoutPictures({.name = "level1-without-pictures",
                              .summary = "Clears the nose with pictures missing",
                              .script = level1WithoutPictures});
const Listed again({.name = "level1-again",
                    .summary = "Leaves each scene of the rescue half done, then plays it afresh",
                    .script = level1AfterLeaving});

}  // namespace

void playLevel1(Tour& tour) {
    LevelPlayer player(tour);
    player.waitForScene(0);
    // Read before the first reward, since the check at the end is on the difference: 200 coins at
    // this point must have become 470.
    const int coins = saved::coins();
    putCuffOn(tour, player);
    pump(tour, player);
    inject(tour, player);
    listenToHeart(tour, player);

    player.waitForScene(1);
    clearNose(tour, player);
    clearMouth(tour, player);

    player.waitForScene(2);
    dry(tour);
    revive(tour, player);

    tour.step("celebrate");
    // The reward of the last scene has been collected by now, and the balance is read only when
    // the map is back.
    player.waitForCelebrationAndMap(false);
    tour.expectEqual(saved::coins(), coins + LEVEL_REWARD, "the coin balance");
}

}  // namespace playtest
