/*
 * Plays the arm operation as a finger would and checks the screen after the steps that matter. A
 * surgeon object waits until the level offers a tool, carries it to the forearm or drags its
 * handle, then compares pictures, scales, opacities and sounds with what should show. The full
 * run, the run after skips and the run without the film share its private steps, which must follow
 * the order of the scenes. Moods are checked against one table, and each check counts sounds from
 * where the last one stopped. The scripts at the end start the level first.
 */
#include "tools/playtest/tours/Level4Tour.h"

#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/levels/level4/Level4.h"
#include "Classes/levels/level4/Level4_2.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/levels/steps/OneWayDrag.h"
#include "engine/render/AnimationCache.h"
#include "tools/playtest/tours/ItemBoxPlayer.h"
#include "tools/playtest/tours/LevelPlayer.h"
#include "tools/playtest/tours/Sights.h"

namespace playtest {
namespace {

// Counts from zero. The same 3 is in the key l3_binder_ that playFromStory looks up.
constexpr int LEVEL_INDEX = 3;
/// How far a picture's middle may lie from that of the cut.
constexpr float LEEWAY = 5;
constexpr char OUCH[] = "Sounds/Public/hurt.mp3";

/// How the patient is after each moment of the operation, and how often it said ouch since the
/// moment before.
struct Mood {
    const char* after;
    const char* movement;
    int ouches;
};
// Rows are found by their text and not by their place, so a run may leave moments out. The knife
// brings one ouch for each of its three pulls, the one the wrong way included.
constexpr Mood MOODS[] = {
    {"the x-ray", "default", 0},       {"the syringe is ready", "hurt", 1},
    {"the injection", "default", 0},   {"the hand-over", "default", 0},
    {"the knife is taken", "hurt", 1}, {"the knife is taken again", "hurt", 1},
    {"the cut", "default", 1},         {"the scissors spread", "hurt", 0},
    {"the cut is open", "default", 0}, {"a skipped cut", "default", 0},
    {"the pliers", "default", 0},      {"the paste", "default", 0},
};

// Looked up afresh at each call, so no pointer is kept from step to step. Level4 must be on
// screen.
Sprite* incision() {
    return see<Level4>()->getIncision();
}

class ArmSurgeon {
public:
    explicit ArmSurgeon(Tour& tour) : _tour(tour), _player(tour) {}

    // Goes through the four scenes in order. prepare, openCut, mend and dress each end by
    // collecting a reward, and the next scene is waited for before its first tool.
    void play(int binder) {
        _player.waitForScene(0);
        // Interruptions are let in once the first scene stands; dress shuts them out again before
        // the last reward.
        _tour.setInterruptible(true);
        prepare();
        _player.waitForScene(1);
        beginCut();
        openCut();
        mend();
        dress(binder);
        _player.waitForCelebrationAndMap();
    }

    /// What the skipped steps leave behind must fit the rest.
    void playAfterSkips() {
        _player.skipScene();
        _player.waitForScene(1);
        // Neither was used by hand in this run, so the skip itself must have put them there. mend
        // and dress rely on such leftovers too.
        _tour.expect(sees("cloth_2.png") && sees("light.png"), "the cloth and the lamp are set");
        beginCut();
        // beginCut stops at a half-drawn cut, so this skip falls in the middle of the knife's
        // step.
        _player.skipScene();
        _player.waitForScene(2);
        expectMood("a skipped cut");
        mend();
        dress(1);
        // After skips the map comes without the celebration that play waits for, and the level
        // reports an exit instead of a finish.
        _player.waitForMap();
        _tour.expectEqual(_player.countEvents("exit"), 1, "the number of exit events");
        _tour.expectEqual(_player.countEvents("levelfinish"), 0, "the number of finish events");
    }

    /// Without the x-ray's film its tool is taken and used up, but not done: a skip goes on.
    void playWithoutXray() {
        _player.waitForScene(0);
        begin("cotton");
        rub("cotton");
        begin("xray");
        // Removed after the tool is offered and before it is used, so the film is gone just when
        // the step asks for it.
        AnimationCache::get().remove("level4_X_Ray_Anim");
        use("xray");
        // No picture is expected that could be waited for, so a fixed time passes instead.
        _tour.wait(3.5);
        _tour.shot("no film");
        const WzTool* xray = LevelPlayer::scene()->getToolByName("xray");
        _tour.expect(!see("xray_screen") && !xray->isVisible(), "neither film nor tool is shown");
        _tour.expectEqual(xray->getBoneRectCount(), 0, "the x-ray's targets");
        // The one done tool is the cotton.
        _tour.expectEqual(LevelPlayer::scene()->getToolsDoneCount(), 1, "the done tools");
        _player.expectNoLoopingSound();
        _player.skipScene();
        _player.waitForScene(1);
        skipToMap(_tour);
    }

private:
    void prepare() {
        begin("cotton");
        _player.pickUp("cotton");
        // Kept from before the rubbing, to ask afterwards whether this very picture is still on
        // screen.
        const Weak<Sprite> blood = seePictures("blood.png").front();
        _player.rubAsShown(blood);
        _tour.release();
        _tour.expect(!isOnScreen(blood), "the blood is wiped off");

        begin("xray");
        use("xray");
        _tour.waitUntil("the finding", [] { return sees("x_3.png"); });
        _tour.shot("finding");

        begin("syringe");
        expectMood("the x-ray");
        _player.expectNoLoopingSound();
        use("syringe");
        // The wince belongs to the moment when the syringe has stopped for its first tap, so the
        // mood is read only after the pause.
        waitForTap("syringe");
        expectMood("the syringe is ready");
        _tour.shot("wince");
        tapThrough("syringe", "plunger");
        _tour.wait(0.6);
        _tour.shot("last tap");

        begin("cloth");
        expectMood("the injection");
        _tour.expect(!sees("cloth_2.png") && !sees("light.png"), "cloth and lamp wait their turn");
        use("cloth");
        _tour.expect(sees("cloth_2.png"), "the cloth lies on the arm");

        begin("light");
        use("light");
        _tour.expect(sees("light.png"), "the lamp shines");
        collectReward();
    }

    // Ends with the cut half drawn. openCut completes it, while playAfterSkips skips from that
    // state.
    void beginCut() {
        expectMood("the hand-over");
        begin("cotton");
        _player.pickUp("cotton");
        _player.rubAsShown(see<Level4_2>()->getIodine());
        _tour.release();
        _tour.expectEqual(see<Level4>()->getWound()->getOpacity(), 0, "the graze's opacity");

        _tour.step("buy the knife");
        begin("knife");
        use("knife");
        _tour.shot("knife in place");
        // Each pull grips the handle anew, hence a new ouch each time. Moving 30 to the left must
        // draw nothing; the first 90 to the right must draw more than half of the cut, but not
        // all.
        pull("knife_in_use", {-30, 0});
        _tour.expectEqual(incision()->getScale(), 0.f, "the cut after a pull the wrong way");
        expectMood("the knife is taken");
        _tour.shot("wince");
        pull("knife_in_use", {90, 0});
        _tour.expect(incision()->getScale() > 0.5f && incision()->getScale() < 1, "it is half cut");
        expectMood("the knife is taken again");
        _tour.shot("half cut");
    }

    void openCut() {
        pull("knife_in_use", {90, 0});
        _tour.expect(!see("knife_in_use") && incision()->getScale() == 1, "the cut is complete");
        expectMood("the cut");

        begin("scissors1");
        use("scissors1");
        begin("scissors2");
        use("scissors2");
        // Read as soon as the scissors are used: the patient is hurt while they spread and back to
        // default once the cut is open, so a later look would find the wrong mood.
        expectMood("the scissors spread");
        _tour.waitUntil("the cut to open", [] { return incision()->getScaleY() == 2; });
        _tour.wait(0.1);
        expectMood("the cut is open");
        collectReward();
    }

    void mend() {
        _player.waitForScene(2);
        begin("pliers");
        // Held from before the first tap to the end of the step, because watchBoneSet still reads
        // its bones then.
        const Weak<Armature> pliers = seeSkeleton("pliers");
        _tour.expect(sees("needle_2.png"), "the cut is open");
        expectOnCut(pliers->getDisplay("opening"), "the bone");
        // A tap before the tool is brought must not set the pliers going.
        _tour.tap(middleOf(pliers->getDisplay("pliers_33")));
        _tour.expect(pliers->getAnimation().isPaused(), "the pliers wait for their tool");
        use("pliers");
        tapThrough("pliers", "pliers_33");
        watchBoneSet(pliers);
        expectMood("the pliers");

        begin("device");
        use("device");
        _tour.expect(sees("Bone_device_2.png"), "the plate is on");
        expectOnCut(seePictures("Bone_device_2.png").front(), "the plate");
        collectReward();
    }

    void dress(int binder) {
        _player.waitForScene(3);
        begin("stitches");
        _tour.expect(!sees("cloth_2.png") && !seeSkeleton("pliers"), "cloth and pliers are gone");
        // The waits grow from 0.1 to 0.4, so the four shots catch the needle at different points
        // of its way. The stitch's own picture, needle1_1.png to needle1_4.png, then tells that it
        // is done.
        for (int stitch = 1; stitch <= 4; ++stitch) {
            _player.use("stitches");
            _tour.wait(0.1 * stitch);
            _tour.shot("needle");
            _tour.waitUntil("a stitch", [&] { return sees(format("needle1_%d.png", stitch)); });
        }

        begin("paste");
        use("paste");
        expectOnCut(seeFile("Levels/Level4/Paste_1_1.png"), "the paste");
        expectMood("the paste");
        wrap(binder);

        _tour.setInterruptible(false);
        collectReward();
    }

    void wrap(int binder) {
        begin("binder");
        _tour.expect(!see("ScrollView"), "the box waits for the binder");
        _player.tapTool("binder");
        _tour.step("choose a binder");
        chooseDesign(_tour, binder);

        _tour.step("wrap");
        _tour.expect(!see("ScrollView"), "the box has closed");
        // The number stands twice in the name: binder 3 is binder_3_3.png.
        expectOnCut(seeFile(format("Levels/Level4/binder_%d_%d.png", binder, binder)),
                    "the chosen binder");
        // Up is the wrong way for this roll. The second pull goes 100 down with a drift of 20 and
        // must not finish the wrapping, which is left to unrollToTheEnd.
        pull("gauze_roll", {0, 40});
        pull("gauze_roll", {20, -100});
        _tour.shot("half wrapped");
        _tour.expect(!LevelPlayer::scene()->isGameFinish(), "there is more to wrap");
        _player.unrollToTheEnd("gauze_roll", steps::DOWNWARD);
        _tour.expect(!see("gauze_roll"), "the roll is used up");
    }

    void begin(const std::string& tool) {
        _player.waitForTool(tool);
        _tour.step(tool);
    }

    // The level takes the tool out of the hand when it reaches its target, before the finger
    // lifts. That is why holding is checked at both ends of the way: a tool that began on its
    // target would prove nothing.
    void use(const std::string& tool) {
        _player.pickUp(tool);
        _tour.expect(_player.isHolding(), '"' + tool + "\" starts outside its target");
        _tour.shot("holding " + tool);
        _player.carryTo(steps::worldCenterOf(see<Level4>()->getHand()));
        _tour.expect(!_player.isHolding(), '"' + tool + "\" works on the forearm");
        _tour.release();
    }

    // Strokes until the level takes the tool away, which marks the last stroke. prepare follows
    // the way shown on screen instead.
    void rub(const std::string& tool) {
        _player.pickUp(tool);
        _player.carryInto(_player.getTarget());
        _tour.shot("rubbing");
        _player.rub(_player.getTarget(), "the last stroke", [&] { return !_player.isHolding(); });
        _tour.release();
    }

    // Looks for the handle at every pull, since the pull before may have moved it.
    void pull(const std::string& handle, Vec2 distance) {
        const Vec2 grip = middleOf(_tour.waitFor(handle));
        _tour.drag(grip, grip + distance, Hand::CAREFUL);
    }

    void waitForTap(const std::string& name) {
        const Weak<Armature> skeleton = seeSkeleton(name);
        // The skeleton may go while this waits, so it is tested before its animation is asked.
        _tour.waitUntil("it to wait for a tap",
                        [&] { return skeleton && skeleton->getAnimation().isPaused(); });
    }

    /// The syringe and the pliers both take three taps.
    void tapThrough(const std::string& name, const std::string& bone) {
        const Weak<Armature> skeleton = seeSkeleton(name);
        for (int tap = 0; tap < 3; ++tap) {
            // Waiting for a new pause before every tap keeps the three taps apart, each answering
            // its own stop of the animation.
            waitForTap(name);
            _tour.shot("tap");
            _tour.tap(middleOf(skeleton->getDisplay(bone)));
        }
    }

    /// Watched at every step from the last tap on: until the pliers' step ends the two halves
    /// show, and the whole bone is drawn only then, so that nothing looks done while it waits.
    void watchBoneSet(const Weak<Armature>& pliers) {
        const auto opacity = [&](const char* bone) {
            return pliers->getBone(bone)->getDrawnOpacity();
        };
        // The pliers are tool 0 of their scene, so a higher index means that the next tool's turn
        // has come.
        const auto ended = [this] { return _player.scene()->getCurrentToolIndex() > 0; };
        int wholeWhileWaiting = 0;
        _tour.waitUntil("the pliers' step to end", [&] {
            // Asked before the count, so the whole bone may already show at the very step that
            // ends the wait.
            if (ended()) return true;
            if (opacity("bone_set") == 255) ++wholeWhileWaiting;
            return false;
        });
        _tour.shot("bone set");
        _tour.expectEqual(wholeWhileWaiting, 0, "the steps that showed the bone set too soon");
        _tour.expect(
            opacity("bone_set") == 255 && opacity("bone_left") == 0 && opacity("bone_right") == 0,
            "the bone is drawn whole when the pliers' step ends");
    }

    void collectReward() {
        _tour.step("reward");
        _player.collectReward();
    }

    // The moment must be a row of MOODS. Ouches are counted from _heard to the end of the list,
    // and then _heard moves there. Leaving out a check therefore pushes its ouches into the next
    // one: without the check after the first knife pull, the second would count 2 where the table
    // says 1.
    void expectMood(const std::string& moment) {
        const Mood* mood = std::ranges::find(MOODS, moment, &Mood::after);
        _tour.expect(mood != std::end(MOODS), "the moment \"" + moment + "\" is in the table");
        _tour.expectEqual(seeSkeleton("level4_body")->getAnimation().getCurrentMovement(),
                          std::string(mood->movement), "the patient's movement after " + moment);
        const auto& sounds = _tour.game().sounds;
        const auto ouches = std::count(sounds.begin() + _heard, sounds.end(), OUCH);
        _tour.expectEqual(static_cast<int>(ouches), mood->ouches, "the ouches up to " + moment);
        _heard = std::ssize(sounds);
    }

    // A picture that was not found fails the check instead of being read. Middles are compared in
    // world coordinates, so the picture and the cut may have different parents.
    void expectOnCut(const Node* picture, const std::string& what) {
        const Vec2 cut = steps::worldCenterOf(incision());
        _tour.expect(picture && steps::worldCenterOf(picture).distanceTo(cut) < LEEWAY,
                     what + " lies on the cut");
    }

    Tour& _tour;
    LevelPlayer _player;
    // How many sounds earlier checks have dealt with; those from before the surgeon was made are
    // left out. It reads _tour, so it must be declared after it.
    ptrdiff_t _heard = std::ssize(_tour.game().sounds);
};

void playFromStory(Tour& tour) {
    // The run uses fourteen tools, and 14 times 30 is 420. Less 300 for the binder, 120 coins must
    // remain.
    constexpr int PAID = 14 * 30;
    constexpr int BINDER_PRICE = 300;
    // Gives binders 2 to 5 and leaves out the free first one, so that there is a price to pay.
    // Seed 6 gives 2 + 2 = 4.
    const int binder = 2 + static_cast<int>(tour.options().seed % 4);
    // Emptied before the level starts, so the final balance holds nothing but what this run earned
    // and spent.
    setEncIntDefault(saved::COINS, 0);
    startLevel(tour, LEVEL_INDEX, 5);
    playLevel4(tour, binder);

    tour.expectEqual(saved::coins(), PAID - BINDER_PRICE, "the coin balance");
    tour.expectEqual(saved::gems(), 0, "the gem balance");
    tour.expect(saved::isMarked(format("l3_binder_%d", binder)), "the binder is kept");
    const auto& screens = tour.game().platform().screens;
    tour.expectEqual(std::ranges::count(screens, "wardel1.0_core_armsurgery"), 1,
                     "the number of screen events");
}

void playAfterSkips(Tour& tour) {
    startLevel(tour, LEVEL_INDEX);
    ArmSurgeon(tour).playAfterSkips();
}

void playWithoutXray(Tour& tour) {
    startLevel(tour, LEVEL_INDEX);
    ArmSurgeon(tour).playWithoutXray();
}

// Of the three tours here this one alone names interruptions, matching play, which alone lets them
// in.
const Listed whole({.name = "level4",
                    .summary = "Arm surgery, from its story to the map; buys a binder",
                    .script = playFromStory,
                    .hasPatient = true,
                    .interruptions = levelInterruptions()});
const Listed skipping({.name = "level4_skips",
                       .summary = "Skips in the middle of the cut, and plays the rest",
                       .script = playAfterSkips});
const Listed bare({.name = "level4-without-xray",
                   .summary = "Takes the x-ray without its film, and skips on",
                   .script = playWithoutXray});

}  // namespace

// The surgeon is made when the level is already on screen, so earlier sounds do not count as
// ouches.
void playLevel4(Tour& tour, int binder) {
    ArmSurgeon(tour).play(binder);
}

}  // namespace playtest
