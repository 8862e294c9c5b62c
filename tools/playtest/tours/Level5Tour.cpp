/*
 * Plays the chest operation by finger and checks that pictures, sounds, the patient's pose and the
 * coins agree with it. A surgeon object offers steps that each wait for their tool, and the runs
 * string them together in scene order: one complete, others with skips, haste or pictures taken
 * away. Two things are followed across scenes: the plate with its bottle, which must stay on the
 * chest below the face until the zoom takes it away, and the close-up, which must replace the
 * patient and go again at the end. Sounds are counted from the surgeon's creation.
 */
#include "tools/playtest/tours/Level5Tour.h"

#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/levels/level5/Level5.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/levels/steps/OneWayDrag.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/BitmapText.h"
#include "tools/playtest/tours/ItemBoxPlayer.h"
#include "tools/playtest/tours/LevelPlayer.h"
#include "tools/playtest/tours/Sights.h"

namespace playtest {
namespace {

using steps::worldCenterOf;

// Counts from zero. The saved key l5_binder_ does not use this number, so it cannot be built from
// it.
constexpr int LEVEL_INDEX = 4;

// Looked up afresh at each call. It can find nothing, as while the close-up hides the patient, so
// expectPatientInView tests it before use.
Armature* patient() {
    return seeSkeleton("level5_Body");
}

/// The plate of the first scene and the bottle on it, where they show.
std::vector<Sprite*> seePlate() {
    // Stays empty when neither picture shows, which is what the checks around the zoom ask for.
    std::vector<Sprite*> seen = seePictures("Small_plates.png");
    std::ranges::copy(seePictures("bottle.png"), std::back_inserter(seen));
    return seen;
}

class ChestSurgeon {
public:
    explicit ChestSurgeon(Tour& tour) : _tour(tour), _player(tour) {}

    // numb ends in the second scene and open in the third, while takeXray and close wait for their
    // scene themselves, so they can also follow a skip.
    void play(int binder) {
        _player.waitForScene(0);
        _tour.setInterruptible(true);
        examine();
        numb();
        takeXray();
        watchZoom();
        open();
        mend();
        close();
        wrap(binder);
        // The fireworks come before the celebration, so the smiling patient is looked at while the
        // first scene is still in view.
        _tour.waitUntil("the fireworks", [] { return see<namespaceWz::WzFireworks>(); });
        expectPatientInView("smile");
        _player.waitForCelebrationAndMap();
    }

    /// Skips with the plate up, and is quicker with the magnet than the zoom is.
    void playInAHurry() {
        examine();
        // Picking up the bottle brings the plate out. Letting go at once leaves the bottle unused,
        // so the skip meets a plate with nothing on it.
        _player.pickUp("bottle");
        _tour.release();
        _player.skipScene();
        _player.waitForScene(1);
        _tour.expect(sees("Small_plates.png") && !sees("bottle.png"), "the plate stays, empty");
        expectPlateOnChest();
        takeXray();
        _player.pickUp("magnet");
        // Moves the finger by the way from the tool's tip to the middle of the target, and stops
        // as soon as the magnet's working picture shows. This has to happen before the close-up is
        // there, or the run would not test the race with the zoom.
        _tour.slideBy(_player.getTarget().center() - _player.getTip(), Hand::FAST,
                      [] { return sees("magnet_2.png"); });
        _tour.expect(sees("magnet_2.png") && !see("close_up"), "the magnet is there first");
        _tour.expect(!seeSkeleton("sheet_iron"), "the iron waits for the close-up");
        cut();
        // cut has done the third tool, so the skip inside comes with the drain alone still open.
        skipBeforeTheDrain();
        _player.skipScene();
        close();
        wrap(1);
        // The close-up outlasts the wrapping, so the patient can be checked only after it has
        // gone.
        _tour.waitUntil("the close-up to go", [] { return !see("close_up"); });
        expectPatientInView("default");
        _player.waitForMap();
        _tour.expectEqual(_player.countEvents("exit"), 1, "the number of exit events");
        _tour.expectEqual(_player.countEvents("levelfinish"), 0, "the number of finish events");
    }

    /// Skips with the plate up, and skips the second scene before its zoom: the plate goes with
    /// the draped patient, and is not back for the end.
    void skipBeforeTheZoom() {
        examine();
        _player.pickUp("bottle");
        _tour.release();
        _player.skipScene();
        _player.waitForScene(1);
        expectPlateOnChest();
        // The second, third and fourth scenes are skipped untouched, so the zoom never starts by
        // hand.
        for (int scene = 1; scene <= 3; ++scene) {
            _player.waitForScene(scene);
            _player.skipScene();
        }
        _tour.waitUntil("the close-up to go", [] { return !see("close_up"); });
        expectPatientInView("default");
        _tour.expect(seePlate().empty(), "the plate has gone with the draped patient");
        _player.waitForMap();
    }

    /// The second scene without the pictures of the magnet, the iron and the scalpel: the magnet
    /// still pulls, and the knife's step waits for a skip.
    void playWithoutPictures() {
        _player.waitForScene(0);
        _player.skipScene();
        takeXray();
        // Taken away after the x-ray and before the magnet is picked up, so the steps of the
        // magnet and the knife are the ones that go without.
        for (const char* frame : {"magnet_2.png", "iron.png", "scalpel_3.png"}) {
            SpriteFrameCache::get().removeFrame(frame);
        }
        _player.use("magnet");
        _tour.waitUntil("the close-up", [] { return see("close_up"); });
        _tour.expect(!sees("magnet_2.png") && !seeSkeleton("sheet_iron"), "nothing is pulled");

        begin("knife");
        use("knife");
        _tour.wait(1);
        _tour.expect(!see("scalpel"), "no scalpel is shown");
        // The two are the x-ray and the magnet. The knife was used, but with no scalpel to pull
        // its step stays open until the skip.
        _tour.expectEqual(LevelPlayer::scene()->getToolsDoneCount(), 2, "the done tools");
        _player.skipScene();
        _player.waitForScene(2);
        skipToMap(_tour);
    }

private:
    void examine() {
        begin("defibrillator");
        // Found before the tool is taken, to compare the same mark hidden and shown.
        const Weak<Node> heart = patient()->getDisplay("heart");
        _tour.expect(!heart->isVisible(), "the heart's mark waits for a tool");
        hold("defibrillator");
        _tour.expect(heart->isVisible(), "the heart is marked");
        drop();
        // Two looks at one animation, the later frame last. The snap is counted after frame 100,
        // when it must have sounded exactly once.
        shotAt("defibrillator", 36);
        shotAt("defibrillator", 100);
        expectHeard("Sounds/Level1/defibriSnap.mp3", 1);
        const Armature* paddles = seeSkeleton("defibrillator");
        // The middle between the paddles is half the sum of their centers: at x 100 and 180 it is
        // 140. Checking the middle allows the paddles to lie on either side of the heart.
        const Vec2 between = (worldCenterOf(paddles->getDisplay("paddle_l")) +
                              worldCenterOf(paddles->getDisplay("paddle_r"))) /
                             2;
        _tour.expect(between.distanceTo(worldCenterOf(heart)) < 25, "the paddles lie on the heart");

        begin("bbstethoscope");
        use("bbstethoscope");
        // The tool and the skeleton that works for it have different names: bbstethoscope plays
        // stethoscope, and syringe plays needletube.
        shotAt("stethoscope", 48);
    }

    void numb() {
        begin("bottle");
        // Taking the bottle and letting go twice must not put out a second plate.
        for (int attempt = 0; attempt < 2; ++attempt) {
            _player.pickUp("bottle");
            _tour.wait(0.5);
            _tour.release();
        }
        _tour.expectEqual(seePictures("Small_plates.png").size(), 1u, "the number of plates");
        use("bottle");

        begin("syringe");
        _tour.expect(sees("bottle.png"), "the bottle stands on the plate");
        expectPlateOnChest();
        use("syringe");
        shotAt("needletube", 40);
        expectPlateOnChest();
        const Weak<Armature> tube = seeSkeleton("needletube");
        // The needle stops for the tap, and the patient's hurt pose is read during that stop. A
        // tap on the face must leave it paused; only then is the plunger tapped, once.
        _tour.waitUntil("the needle to wait", [&] { return tube->getAnimation().isPaused(); });
        expectMovement("hurt");
        _tour.tap(worldCenterOf(patient()->getDisplay("face")));
        _tour.expect(tube->getAnimation().isPaused(), "a tap beside it does nothing");
        _tour.step("inject");
        _tour.tap(middleOf(tube->getDisplay("plunger")));

        begin("oxygen");
        expectMovement("default_hurt");
        use("oxygen");
        _tour.expect(sees("oxygen_u.png"), "the mask is on");
        collectReward();
        _player.waitForScene(1);
        _tour.expect(sees("Small_plates.png") && sees("bottle.png"),
                     "the plate and its bottle stay");
        expectPlateOnChest();
    }

    void takeXray() {
        // Needed when a skip of the first scene leads straight here, as in playWithoutPictures.
        _player.waitForScene(1);
        begin("xray");
        use("xray");
        _tour.waitUntil("the finding", [] { return sees("l2_xray_3.png"); });
        _tour.shot("finding");
        expectPlateOnChest();
        begin("magnet");
        expectPlateOnChest();
        _player.expectNoLoopingSound();
    }

    /// Lets go in the middle of it.
    void watchZoom() {
        // Kept from before the zoom, because its scale and visibility are still read when the
        // close-up has hidden it.
        const Weak<Armature> body = patient();
        _player.pickUp("magnet");
        _tour.expect(seePlate().empty(), "the plate goes as the zoom begins");
        // The zoom has begun with the pick-up and must go on without the finger.
        _tour.release();
        _tour.waitUntil("the last of the zoom", [&] { return body->getScale() > 1.58f; });
        _tour.shot("zoom");
        _tour.expect(seePlate().empty(), "no plate hangs over the chest that the zoom comes to");
        _tour.waitUntil("the close-up", [] { return see("close_up"); });
        _tour.shot("close-up");
        _tour.expect(!body->isVisible() && seePlate().empty() && !sees("arrow.png"),
                     "the close-up shows alone");
        // The sore spot on the zoomed body and the iron of the close-up must lie within 2 of each
        // other, or the picture would jump when one replaces the other.
        const Vec2 before = worldCenterOf(body->getDisplay("sore_spot"));
        _tour.expect(before.distanceTo(worldCenterOf(seePictures("iron.png").front())) < 2,
                     "the zoom has ended where the close-up begins");
        hold("magnet");
        // The target is read while the magnet is in the hand, because drop ends that hold and the
        // position is still needed below.
        const Rect wound = _player.getTarget();
        drop();
        const Rect magnet = seePictures("magnet_2.png").front()->getWorldBox();
        // Heights grow upward, so the magnet's lower edge must be 50 over the wound's upper edge,
        // give or take 1: with the wound's top at 300, between 349 and 351. Sideways it must span
        // the wound's middle.
        _tour.expect(std::abs(magnet.minY() - (wound.maxY() + 50)) < 1 &&
                         magnet.minX() < wound.midX() && magnet.maxX() > wound.midX(),
                     "the magnet hangs over the wound, from 50 above it");
        shotAt("sheet_iron", 30);
        // The count serves as the condition: zero keeps waiting, and the first clink ends it.
        _tour.waitUntil("the clink", [this] { return countHeard("Sounds/Level5/Metal hit.mp3"); });
        _tour.shot("caught");
    }

    /// The drain is bought and tried, but misses; the reward of the skip pays for the three
    /// tools before it.
    void skipBeforeTheDrain() {
        begin("intrathoracic_drain");
        for (int attempt = 0; attempt < 3; ++attempt) {
            _player.pickUp("intrathoracic_drain");
            // Aims 80 left of and 80 below the target's origin, so the drain is let go beside the
            // wound and stays to be tried again.
            _player.carryTo(_player.getTarget().origin - Vec2(80, 80));
            _tour.release();
        }
        _tour.step("skip before the drain");
        // Kept from before the skip, since rewardFor needs this scene's tools while the reward is
        // on screen.
        const Weak<CustomLevelLayer> scene = LevelPlayer::scene();
        // Read just before the skip, so the difference at the end is the reward alone.
        const int coins = saved::coins();
        // The buttons are tapped here one by one, because skipScene would go past the reward that
        // is to be looked at.
        for (const char* button : {"btn_skip", "btn_yes"}) _tour.tapButton(button);
        // The button becomes usable when the coins have been counted, so the texts and cards below
        // are final.
        _tour.waitFor<Widget>("the coins of the skip to be counted", [](Widget& each) {
            return each.getName() == "btn_ok" && each.isUsable();
        });
        _tour.shot("reward of a skip");
        _tour.expect(see("icon_done_3") && !see("icon_done_4"), "three tools are ticked");
        _tour.expect(see("rewards_3")->getParent()->getOpacity() == 255 &&
                         see("rewards_4")->getParent()->getOpacity() < 255,
                     "the drain's card is greyed out, as it pays nothing");
        // Three tools of four are paid. At 30 coins a tool the count would read 90/120.
        const int paid = rewardFor(*scene, 3);
        _tour.expectEqual(see<BitmapText>("number")->getText(),
                          format("%d/%d", paid, rewardFor(*scene, 4)), "the count");
        _tour.tapButton("btn_ok");
        _tour.expectEqual(saved::coins(), coins + paid, "the coin balance");
        _player.waitForScene(2);
    }

    // Shared by play and playInAHurry, which come here with the iron caught in different ways. The
    // knife's turn must find it gone in both.
    void cut() {
        begin("knife");
        _tour.expect(!sees("iron.png") && !seeSkeleton("sheet_iron"), "the iron is gone");
        use("knife");
        // Found before the first pull, when its scale is still 0, and then watched until it
        // reaches 1.
        const Weak<Node> incision = see("incision");
        pull("scalpel", {-30, 0});
        _tour.expectEqual(incision->getScale(), 0.f, "the cut after a pull the wrong way");
        _tour.shot("scalpel");
        // 76 along the cut must draw two thirds, and the drop of 20 must change nothing. If the
        // cut grows evenly, the last third takes 38, so the 50 that follow complete it.
        pull("scalpel", {76, -20});
        _tour.expect(std::abs(incision->getScale() - 2.f / 3) < 0.01f, "two thirds are cut");
        _tour.shot("cutting");
        pull("scalpel", {50, 0});
        _tour.expect(!see("scalpel") && incision->getScale() == 1, "the cut is complete");
    }

    void open() {
        cut();
        _tour.step("buy the drain");
        begin("intrathoracic_drain");
        insertDrainAsShown();
        // The tool is written with an underscore and its skeleton with a hyphen; they are two
        // different lookups.
        shotAt("intrathoracic-drain", 100);
        collectReward();
        _player.waitForScene(2);
    }

    /// As a child does what the arrows show: one straight move that lays the drain, as it looks
    /// in the hand, onto the wound, and the finger comes off at once.
    void insertDrainAsShown() {
        TreatmentTool* drain = _player.pickUp("intrathoracic_drain");
        // Lets the drain come to rest in the hand before its picture is measured.
        _tour.wait(0.5);
        _tour.shot("holding intrathoracic_drain");
        const Rect wound = _player.getTarget();
        const Vec2 held = drain->getUseImg()->getWorldBox().center();
        // The finger moves by the gap between the picture's middle and the wound's, wherever it
        // holds the tool. With the picture at (400, 300) and the wound at (500, 350) it goes 100
        // right and 50 up.
        _tour.slideTo(_tour.getFinger() + (wound.center() - held), Hand::USUAL);
        _tour.release();
        _tour.expect(seeSkeleton("intrathoracic-drain"), "the drain goes in at the first try");
    }

    void mend() {
        begin("tweezers");
        use("tweezers");
        _tour.expect(sees("bone_1.png"), "the fragment is off the bone");
        _tour.shot("fragment");

        begin("pliers");
        use("pliers");
        // The place to tap is remembered from the arrow before the first tap, so the loop does not
        // depend on the arrow still showing.
        const Vec2 handles = middleOf(seePictures("arrow.png").front());
        _tour.tap(worldCenterOf(patient()->getDisplay("face")));
        _tour.expect(sees("pliers_2_3.png"), "a tap beside them does nothing");
        // Four taps for three squeezes: the pictures go 3, 4, 5, and the fourth tap must leave 5
        // in place. The count of 3 sounds below confirms that the extra tap did nothing.
        for (int frame : {3, 4, 5, 5}) {
            _tour.shot("squeeze");
            _tour.tap(handles);
            _tour.expect(sees(format("pliers_%d.png", frame)), "the pliers close, three times");
        }
        expectHeard("Sounds/Level2/Finger Breaking.mp3", 3);

        begin("bb");
        // The set bone is checked when the next tool is offered, which is when the pliers' step
        // has ended.
        _tour.expect(sees("bone_2.png"), "the bone is set");
        use("bb");
        shotAt("bb", 80);
        _tour.waitUntil("the healed bone", [] { return sees("bone_3.png"); });
        collectReward();
    }

    void close() {
        _player.waitForScene(3);
        begin("stitches");
        // The waits run from 0.08 to 0.32, so each shot shows the needle at another point of its
        // way, before the picture of that stitch is waited for.
        for (int stitch = 1; stitch <= 4; ++stitch) {
            _player.use("stitches");
            _tour.wait(0.08 * stitch);
            _tour.shot("needle");
            _tour.waitUntil("a stitch", [&] { return sees(format("needle1_%d.png", stitch)); });
        }

        begin("paste");
        use("paste");
        _tour.expect(seeFile("Levels/Level5/Paste_1.png"), "the paste is on");
        // The box of designs must not open until wrap taps the binder.
        _tour.expect(!see("ScrollView"), "the box waits for the binder");
    }

    void wrap(int binder) {
        _tour.step("buy the binder");
        begin("binder");
        _player.tapTool("binder");
        _tour.step("choose a binder");
        chooseDesign(_tour, binder);
        _tour.expect(seeFile(format("Levels/Level5/binder_%d_%d.png", binder, binder)),
                     "it is the chosen binder");

        // The roll is drawn twice, first to the right and then to the left, so way turns the sign
        // of every distance.
        for (float way : {1.f, -1.f}) {
            _tour.step("wrap");
            const Vec2 start = middleOf(see("gauze_roll"));
            // In the first round the roll is pulled 40 left, then 200 right and 30 up. It must end
            // at 200 from its start and not at 160 or 30 higher, so neither the wrong way nor the
            // slant may count. The second round mirrors this.
            pull("gauze_roll", {-40 * way, 0});
            pull("gauze_roll", {200 * way, 30});
            _tour.expect(middleOf(see("gauze_roll")).distanceTo(start + Vec2(200 * way, 0)) < 1,
                         "the roll goes one way, and straight");
            _tour.shot("half way");
            _tour.expect(!LevelPlayer::scene()->isGameFinish(), "there is more to wrap");
            _player.unrollToTheEnd("gauze_roll", way > 0 ? steps::RIGHTWARD : steps::LEFTWARD);
        }
        _tour.setInterruptible(false);
        collectReward();
    }

    void begin(const std::string& tool) {
        _player.waitForTool(tool);
        _tour.step(tool);
    }

    // Checks that the tool is still in the hand after the pick-up. If it began on its target, the
    // step would start at once and drop would prove nothing.
    void hold(const std::string& tool) {
        _player.pickUp(tool);
        _tour.expect(_player.isHolding(), '"' + tool + "\" starts outside its target");
        _tour.shot("holding " + tool);
    }

    // Needs a tool in the hand. The level takes it away on reaching the target, so this is checked
    // before the finger lifts.
    void drop() {
        _player.carryInto(_player.getTarget());
        _tour.expect(!_player.isHolding(), "the step has begun");
        _tour.release();
    }

    void use(const std::string& tool) {
        hold(tool);
        drop();
    }

    void pull(const std::string& handle, Vec2 distance) {
        const Vec2 grip = middleOf(_tour.waitFor(handle));
        _tour.drag(grip, grip + distance, Hand::CAREFUL);
    }

    // Waits for the frame or a later one, since a frame may be passed between two looks. Several
    // shots of one skeleton must therefore ask for rising frames; a lower one would be met at
    // once.
    void shotAt(const std::string& skeleton, int frame) {
        _tour.waitUntil(skeleton + " at work", [&] {
            Armature* seen = seeSkeleton(skeleton);
            return seen && seen->getAnimation().getCurrentFrame() >= frame;
        });
        _tour.shot(skeleton + " at work");
    }

    void collectReward() {
        _tour.step("reward");
        _player.collectReward();
    }

    // Counts from the surgeon's creation and not from the last check, so a repeated sound adds up
    // over the whole run.
    int countHeard(const std::string& sound) {
        const auto& sounds = _tour.game().sounds;
        return static_cast<int>(std::count(sounds.begin() + _earlierSounds, sounds.end(), sound));
    }

    void expectHeard(const std::string& sound, int times) {
        _tour.expectEqual(countHeard(sound), times, "the count of " + sound);
    }

    /// Whatever of them shows stands on the patient's chest, and no part of its picture reaches
    /// the face, in any pose and on any shape of window.
    void expectPlateOnChest() {
        // Passes when neither picture shows, so callers that need the plate check for it
        // separately. The middle must lie within the torso, and the whole picture must end below
        // the lower edge of the face.
        const Armature* body = patient();
        const Rect chest = body->getDisplay("torso")->getWorldBox();
        const Rect face = body->getDisplay("face")->getWorldBox();
        for (const auto& [frame, name] :
             {std::pair{"Small_plates.png", "plate"}, std::pair{"bottle.png", "bottle"}}) {
            for (const Sprite* each : seePictures(frame)) {
                const Rect box = each->getWorldBox();
                _tour.expect(chest.contains(box.center()) && box.maxY() < face.minY(),
                             format("the %s stands on the chest, below the face", name));
            }
        }
    }

    void expectMovement(const std::string& movement) {
        _tour.expectEqual(patient()->getAnimation().getCurrentMovement(), movement,
                          "the patient's movement");
    }

    // The first level scene on screen must be Level5 itself, and a scale of 1 shows that the zoom
    // has been undone. The pose differs by run: smile after a full one, default after skips.
    void expectPatientInView(const std::string& movement) {
        _tour.expect(see<CustomLevelLayer>() == see<Level5>(), "no scene covers the first");
        _tour.expect(patient() && patient()->getScale() == 1, "the patient is back");
        expectMovement(movement);
        expectPlateOnChest();
        _tour.shot("the end");
    }

    Tour& _tour;
    LevelPlayer _player;
    // Fixed for the surgeon's whole life, and declared after _tour because it reads it.
    const ptrdiff_t _earlierSounds = std::ssize(_tour.game().sounds);
};

void playFromStory(Tour& tour) {
    // The run uses fifteen tools, and 15 times 30 is 450. Less 300 for the design, 150 coins must
    // remain.
    constexpr int PAID = 15 * 30;
    constexpr int DESIGN_PRICE = 300;
    // Gives designs 5 down to 2. Seed 6 gives 5 - 2 = 3, where the arm surgery's tour would take 4
    // from the same seed.
    const int binder = 5 - static_cast<int>(tour.options().seed % 4);
    setEncIntDefault(saved::COINS, 0);
    startLevel(tour, LEVEL_INDEX, 10);
    playLevel5(tour, binder);

    tour.expectEqual(saved::coins(), PAID - DESIGN_PRICE, "the coin balance");
    tour.expectEqual(saved::gems(), 0, "the gem balance");
    tour.expect(saved::isMarked(format("l5_binder_%d", binder)), "the design is kept");
    tour.expectEqual(
        std::ranges::count(tour.game().platform().screens, "wardel1.0_core_chestsurgery"), 1,
        "the number of screen events");
}

void playInAHurry(Tour& tour) {
    startLevel(tour, LEVEL_INDEX);
    ChestSurgeon(tour).playInAHurry();
}

void skipBeforeTheZoom(Tour& tour) {
    startLevel(tour, LEVEL_INDEX);
    ChestSurgeon(tour).skipBeforeTheZoom();
}

void playWithoutPictures(Tour& tour) {
    startLevel(tour, LEVEL_INDEX);
    // Removing the frames makes the game report errors, which are collected here and checked
    // afterwards: each must speak of a sprite frame, so an error of another kind still fails the
    // tour.
    tour.game().tolerateErrors();
    ChestSurgeon(tour).playWithoutPictures();
    for (const std::string& error : tour.game().takeErrors()) {
        tour.expect(error.find("sprite frame") != std::string::npos, "only pictures are missed");
    }
}

// Of the four tours here this one alone names interruptions, as play alone lets them in, from the
// first scene until the wrapping is done.
const Listed whole({.name = "level5",
                    .summary = "Chest surgery, from its story to the map; buys a binder",
                    .script = playFromStory,
                    .hasPatient = true,
                    .interruptions = levelInterruptions()});
const Listed hurried({.name = "level5_hurried",
                      .summary = "Skips two scenes, and outruns the zoom with the magnet",
                      .script = playInAHurry});
const Listed unzoomed({.name = "level5_unzoomed",
                       .summary = "Skips the second scene before its zoom, with the plate up",
                       .script = skipBeforeTheZoom});
const Listed bare(
    {.name = "level5-without-pictures",
     .summary = "Goes on in the second scene without the magnet's, iron's and scalpel's pictures",
     .script = playWithoutPictures});

}  // namespace

// Expects the level to be on screen already. Setting the coins and checking the balance is left to
// the caller, as playFromStory does.
void playLevel5(Tour& tour, int binder) {
    ChestSurgeon(tour).play(binder);
}

}  // namespace playtest
