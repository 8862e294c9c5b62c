/*
 * Plays the nose surgery with gestures, scene after scene, and checks what is on screen along the
 * way. One object carries the tour, the level player and a flag, and runs the four scenes in a
 * fixed order, since each starts where the one before has led. With the flag off, pictures and
 * skeletons are taken out of the shared stores ahead of the tools that would show them, and the
 * checks then expect their absence. Two listed tours start the level themselves, one for each
 * value of the flag; the exported function expects the first scene to be on screen already.
 */
#include "tools/playtest/tours/Level2Tour.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/steps/OneWayDrag.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/ArmatureStore.h"

#include "tools/playtest/tours/Hints.h"
#include "tools/playtest/tours/LevelPlayer.h"
#include "tools/playtest/tours/Sights.h"

namespace playtest {
namespace {

// Counts from zero, so level 2 has index 1.
constexpr int LEVEL_INDEX = 1;

// One object plays the level once. What it removes from the sprite frame and armature stores is
// not put back here, so a later scene of the same run misses it too.
class NoseSurgeon {
public:
    /// Without pictures, the markers of the cloth and the lamp, the knife and the splint are
    /// missing: all but the knife are only left out, and the knife's step waits for a skip.
    explicit NoseSurgeon(Tour& tour, bool withPictures = true)
        : _tour(tour), _player(tour), _withPictures(withPictures) {}

    // The model is read in the first scene, because a later scene has to show the same child.
    // Without pictures the cutting scene is skipped, and a level with a skip ends on the map with
    // no celebration, hence the two endings.
    void play() {
        const int model = _player.waitForScene(0)->getModel();
        _tour.setInterruptible(true);
        prepare();
        open(model);
        mend();
        dress();
        _withPictures ? _player.waitForCelebrationAndMap() : _player.waitForMap();
    }

private:
    // Scene 0, from the X-ray to the lamp. The order matters to the checks: the count of done
    // tools in the variant without a syringe relies on the X-ray being the one tool before it.
    void prepare() {
        begin("xray");
        _player.use("xray");
        _tour.waitUntil("the finding", [] { return sees("l2_xray_3.png"); });
        _tour.shot("finding");

        begin("syringe");
        // Has to happen before the tool is used, so that its use finds no skeleton.
        if (!_withPictures) ArmatureStore::remove("Levels/Level2/syringe/syringe.ExportJson");
        _player.use("syringe");
        if (_withPictures) inject();
        else expectNoSyringe();

        begin("icepack");
        _player.pickUp("icepack");
        _player.rubAsShown(seeSkeleton("level2_Body")->getDisplay("swelling"));
        _tour.release();
        // Rubbing fades the swelling but leaves its bone in the skeleton, so its opacity is
        // checked and not its absence.
        expectGone("level2_Body", "swelling");

        begin("cloth");
        // The lamp's picture goes one step early, together with the cloth's; nothing shows it
        // before the lamp is used.
        leaveOut({"cloth_nose.png", "light.png"});
        _player.use("cloth");
        // The flag itself is the expected value, so one line checks both variants: the cloth must
        // be seen with pictures and must not be seen without them.
        _tour.expectEqual(sees("cloth_nose.png"), _withPictures, "whether the cloth is seen");

        begin("light");
        _player.use("light");
        _tour.expectEqual(sees("light.png"), _withPictures, "whether the lamp is seen");
        collectReward();
    }

    // Does nothing when pictures are wanted, so callers need no test of their own.
    void leaveOut(const std::vector<std::string>& frames) {
        if (_withPictures) return;
        for (const std::string& frame : frames) SpriteFrameCache::get().removeFrame(frame);
    }

    /// Without its skeleton the injection is over at once, and the patient at ease.
    void expectNoSyringe() {
        _tour.expect(!seeSkeleton("syringe"), "no syringe is shown");
        _tour.expectEqual(seeSkeleton("level2_Body")->getAnimation().getCurrentMovement(),
                          std::string("normal"), "the patient's movement");
        // The X-ray and the syringe: an injection that could not be shown still counts as done.
        _tour.expectEqual(LevelPlayer::scene()->getToolsDoneCount(), 2, "the done tools");
    }

    /// The needle stays on the nose and the syringe clear of the eyes, from its arrival on; the
    /// arrow points at the syringe.
    void inject() {
        // Held weakly, because the syringe disappears after the last push, and that is what ends
        // this method.
        const Weak<Armature> syringe = seeSkeleton("syringe");
        const Armature* patient = seeSkeleton("level2_Body");
        const Rect nose = patient->getDisplay("nose")->getWorldBox();
        const Rect eyes = patient->getDisplay("eyes")->getWorldBox();
        // Runs inside the condition of each wait, so it also covers the syringe while it moves and
        // not just its resting places. The condition may be polled after the syringe has gone,
        // hence the early return.
        const auto expectInPlace = [&] {
            if (!syringe) return;
            for (const char* part : {"glass", "plunger", "hub", "needle"}) {
                _tour.expect(!syringe->getDisplay(part)->getWorldBox().intersects(eyes),
                             "the syringe keeps clear of the eyes");
            }
        };
        // The animation stops three times and a tap on the plunger sends it on. A tap before the
        // pause would come too early, so each round waits for the pause first.
        for (int tap = 0; tap < 3; ++tap) {
            _tour.waitUntil("the syringe to wait for a tap", [&] {
                expectInPlace();
                return syringe && syringe->getAnimation().isPaused();
            });
            if (tap == 0) {
                _tour.expect(syringe->getDisplay("needle")->getWorldBox().intersects(nose),
                             "the needle is on the nose");
                const auto arrows = seePictures("arrow.png");
                _tour.expect(arrows.size() == 1 && syringe->getDisplay("syringe_2")
                                                       ->getWorldBox()
                                                       .contains(arrows.front()->getPosition()),
                             "the arrow points at the syringe");
            }
            // The first and the last push are photographed; the middle one is left out.
            if (tap != 1) _tour.shot("push");
            _tour.tap(middleOf(syringe->getDisplay("plunger")));
        }
        _tour.waitUntil("the syringe to go", [&] { return !syringe; });
    }

    // Scene 1: swab the nose, cut along the mark, then widen the cut. The model chosen in scene 0
    // is part of the skeleton's name, so model 2 must bring up level2_Face_2.
    void open(int model) {
        _player.waitForScene(1);
        _tour.expect(seeSkeleton(format("level2_Face_%d", model)), "it is the same child");
        begin("cotton");
        _player.pickUp("cotton");
        _player.rubAsShown(seeSkeleton("nosePotion")->getDisplay("swabs_1"));
        _tour.release();

        begin("knife");
        leaveOut({"l2_knife_u.png"});
        _player.use("knife");
        // Taken before the cut, and used again after the scissors to see how far it has opened.
        const Weak<Node> incision = see("incision");
        if (!_withPictures) {
            // Gives the knife time to appear before its absence is checked. The cotton is then the
            // one done tool, and since the cut cannot be made, the skip leaves the scene and the
            // scissors are not played.
            _tour.wait(0.5);
            _tour.expect(!see("knife_in_use"), "no knife is shown");
            _tour.expect(AudioHelper::getInstance()->hasLoopSound(), "the knife's sound goes on");
            _tour.expectEqual(LevelPlayer::scene()->getToolsDoneCount(), 1, "the done tools");
            _player.skipScene();
            return;
        }
        cutAlongTheMark();
        // Before another tool is released, which would end it too.
        _player.expectNoLoopingSound();

        begin("scissors1");
        _player.use("scissors1");
        begin("scissors2");
        _player.use("scissors2");
        // The knife has left the scale at 1, and the scissors stretch it sideways. The value 1.5
        // is exact in a float, so it can be compared with ==.
        _tour.waitUntil("the cut to open", [&] { return incision->getScaleX() == 1.5f; });
        collectReward();
    }

    // Scene 2: pull out the chip, cream the wound, put on the splint.
    void mend() {
        _player.waitForScene(2);
        _tour.shot("zoom");
        _tour.waitUntil("the magnifying glass", [] { return seeSkeleton("nose_wound"); });
        begin("tweezers");
        _player.use("tweezers");
        pullChip();

        begin("bb");
        // Looked at once the cream is offered, when the tweezers' part is over. The tweezers'
        // skeleton must still be there, as the bone is read from it.
        expectGone("tweezers_nose", "chip");
        // The tube stays missing for the rest of the run, so the cream on the stitches in the last
        // scene takes the short way too.
        if (!_withPictures) ArmatureStore::remove("Levels/Level2/bb/bb.ExportJson");
        putCreamOn();
        expectGone("nose_wound", "nose_wound");

        begin("ridge");
        leaveOut({"ridge_big.png"});
        _player.use("ridge");
        _tour.expectEqual(sees("ridge_big.png"), _withPictures, "whether the splint is seen");
        collectReward();
    }

    // The animation's frame tells how far the chip is out. A push of 40 to the right must leave it
    // at frame 1, a pull of 30 to the left must move it on and let it rest there, and a further
    // pull of 130 finishes the job.
    void pullChip() {
        const Weak<Armature> tweezers = seeSkeleton("tweezers_nose");
        const auto frame = [&] { return tweezers->getAnimation().getCurrentFrame(); };
        const auto pull = [&](float distance) {
            // Looked up again for each pull, because the tweezers may have moved with the frames
            // since the last one.
            const Vec2 grip = middleOf(tweezers->getDisplay("tweezers"));
            _tour.drag(grip, grip + Vec2(distance, 0), Hand::CAREFUL);
        };
        _tour.shot("grip");
        pull(40);
        _tour.expectEqual(frame(), 1, "the frame after a push the wrong way");
        pull(-30);
        _tour.expect(frame() > 1 && tweezers->getAnimation().isPaused(), "letting go is a rest");
        pull(-130);
        _tour.shot("chip out");
    }

    // Scene 3: stitches, cream, gauze and infusion, and then the last reward.
    void dress() {
        _player.waitForScene(3);
        begin("stitches");
        // One tool is used four times, and each stitch has its own picture, needle1_1.png to
        // needle1_4.png. Waiting for it keeps the next use from starting before this stitch is in.
        for (int stitch = 1; stitch <= 4; ++stitch) {
            _player.use("stitches");
            if (stitch == 3) _tour.shot("needle");
            _tour.waitUntil("a stitch", [&] { return sees(format("needle1_%d.png", stitch)); });
        }

        begin("bb");
        putCreamOn(true);
        _tour.expect(sees("cream_smear.png"), "the cream lies on the stitches");

        _tour.step("buy the gauze");
        begin("binder");
        _player.use("binder");
        pullDown("gauze_roll");

        begin("infusion");
        // Earlier bags stay on screen, so the number of pictures must equal the number of uses: 1,
        // 2, then 3.
        for (size_t bags = 1; bags <= 3; ++bags) {
            _player.use("infusion");
            _tour.expectEqual(seePictures("infusion_big.png").size(), bags, "the number of bags");
        }
        // Interruptions were allowed from the first scene on and stop here, before the last reward
        // and the way back to the map.
        _tour.setInterruptible(false);
        _tour.step("the end");
        _player.collectReward();
    }

    // Waits first and names the step afterwards, so the time until the tool is offered still
    // belongs to the step before.
    void begin(const std::string& tool) {
        _player.waitForTool(tool);
        _tour.step(tool);
    }

    void collectReward() {
        _tour.step("reward");
        _player.collectReward();
    }

    // The skeleton and the bone must both exist, as they are read without a test; being gone means
    // being drawn with opacity 0.
    void expectGone(const std::string& skeleton, const std::string& bone) {
        _tour.expectEqual(seeSkeleton(skeleton)->getBone(bone)->getDrawnOpacity(), 0,
                          "the opacity of " + bone);
    }

    void rub(const std::string& tool) {
        _player.pickUp(tool);
        _player.carryInto(_player.getTarget());
        _tour.shot("rubbing");
        _player.rub(_player.getTarget(), "the last stroke", [&] { return !_player.isHolding(); });
        _tour.release();
    }

    /// After a try the wrong way, one stroke from the knife's point to the end of the dashes that
    /// show where to cut: when the line covers them it looks whole, and the cut is done.
    void cutAlongTheMark() {
        const Weak<Node> knife = _tour.waitFor("knife_in_use");
        const Weak<Node> incision = see("incision");
        const Rect mark = seeSkeleton("nosePotion")->getDisplay("guide")->getWorldBox();
        _tour.shot("handle");
        // Both strokes start here. The try upward must leave the knife in place, or the second
        // press would miss it.
        const Vec2 start = middleOf(knife);
        _tour.drag(start, start + Vec2(0, 40));
        _tour.expectEqual(incision->getScale(), 0.f, "the incision's scale after a cut upward");
        // The finger holds the middle of the knife, but it is the point that cuts, so the stroke
        // is as long as the point's way. With the point at 300 and the mark's lower edge at 220,
        // the finger moves down by 80, wherever it holds the knife.
        const float point = knife->getPosition().y;
        _tour.drag(start, start - Vec2(0, point - mark.minY()), Hand::CAREFUL);
        _tour.expect(!knife, "one stroke along the mark is enough");
        _tour.expectEqual(incision->getScale(), 1.f, "the incision's scale");
    }

    /// In two goes, after a try the wrong way.
    void pullDown(const std::string& name) {
        const Weak<Sprite> handle = _tour.waitFor<Sprite>(name);
        _tour.shot("handle");
        const Vec2 start = middleOf(handle);
        _tour.drag(start, start + Vec2(0, 40));
        _tour.expect(middleOf(handle) == start, "it does not go up");
        // The finger strays 30 to the side, yet the handle must end 90 straight below its start,
        // with less than 1 of tolerance.
        _tour.drag(start, start + Vec2(30, -90));
        _tour.expect(middleOf(handle).distanceTo(start - Vec2(0, 90)) < 1, "it goes straight down");
        _tour.shot("half way");

        _player.unrollToTheEnd(name, steps::DOWNWARD);
        _tour.expect(!handle, "it goes at the end of its way");
    }

    /// Without the tube's skeleton the cream is on at once.
    void putCreamOn(bool onTheFace = false) {
        // With pictures the tube has to be squeezed; without them, using the tool is all there is
        // to do.
        if (_withPictures) return squeezeCream(onTheFace);
        _player.use("bb");
        _tour.expect(!seeSkeleton("bb"), "no tube is shown");
    }

    /// The hand shows a rub on the tube, and a tap there does nothing; the hand's stroke does.
    void squeezeCream(bool onTheFace = false) {
        _player.use("bb");
        _tour.waitUntil("the hand", [] { return sees("hand0.png"); });
        const Weak<Armature> tube = seeSkeleton("bb");
        expectOffEachEye(*tube);
        if (onTheFace) expectClearOfTheEyes(*tube);
        // The recorded path serves twice: to check that the hand shows a rub on the tube, and to
        // be replayed below as the player's own stroke.
        const Gesture shown = watchHint(_tour, seePictures("hand0.png").front(), 1.5);
        _tour.expect(shown.isRub(), "the hand shows a rub");
        _tour.shot("how to squeeze");
        _tour.expect(tube->getDisplay("bb_2")->getWorldBox().contains(shown.start()),
                     "the hand rubs the tube");
        const auto frame = [&] { return tube->getAnimation().getCurrentFrame(); };
        const int resting = frame();
        _tour.tap(shown.start());
        _tour.wait(0.3);
        _tour.expectEqual(frame(), resting, "the tube's frame after a tap");
        // The pointer stays down from here to the release at the end, through the replayed stroke
        // and both rubs.
        _tour.press(shown.start());
        for (const Vec2 point : shown.path) _tour.slideTo(point);
        _tour.expect(frame() > resting, "the hand's stroke squeezes the tube");
        const Vec2 from = shown.start();
        const Vec2 to = from + Vec2(40, 0);
        _tour.rubUntil("a blob", from, to, [&] { return frame() > 55; });
        _tour.shot("squeeze");
        // The tube is destroyed when it is empty, so this condition tests the pointer and must not
        // ask for the frame any more.
        _tour.rubUntil("an empty tube", from, to, [&] { return !tube; });
        _tour.release();
    }

    /// The face's one picture of both eyes has an eye at either end; the tube may stand between.
    void expectOffEachEye(const Armature& tube) {
        // The share of the picture's width taken by one eye. For a picture 100 wide, the eyes
        // cover 0 to 35 and 65 to 100, and the tube may stand in the 30 between them.
        constexpr float EYE_SHARE = 0.35f;
        const Rect body = tube.getDisplay("bb_2")->getWorldBox();
        const Rect eyes = seeSkeleton("level2_Face")->getDisplay("eyes")->getWorldBox();
        const float eyeWidth = eyes.size.width * EYE_SHARE;
        const Rect left{eyes.origin, {eyeWidth, eyes.size.height}};
        const Rect right{{eyes.maxX() - eyeWidth, eyes.minY()}, {eyeWidth, eyes.size.height}};
        _tour.expect(!body.intersects(left) && !body.intersects(right),
                     "the tube keeps off each eye");
    }

    /// The tube stands over the top of the cut, below the HUD and off both eyes.
    void expectClearOfTheEyes(const Armature& tube) {
        // Stricter than the check of each eye: here the gap between the eyes is forbidden too. As
        // y grows upward, a lower edge above the cut's upper edge means that the tube stands over
        // it.
        const Rect body = tube.getDisplay("bb_2")->getWorldBox();
        const Rect eyes = seeSkeleton("level2_Face")->getDisplay("eyes")->getWorldBox();
        const Rect cut = see("incision")->getWorldBox();
        _tour.expect(!body.intersects(eyes), "the tube keeps clear of the eyes");
        _tour.expect(
            body.minY() > cut.maxY() && cut.minX() < body.midX() && body.midX() < cut.maxX(),
            "the tube stands on the cut");
        // The body may be centred on the cut while the opening is not, so the place where the
        // cream comes out is checked separately.
        const Vec2 nozzle = middleOf(tube.getDisplay("blob"));
        _tour.expect(cut.minX() < nozzle.x && nozzle.x < cut.maxX() && nozzle.y > cut.maxY(),
                     "the cream comes out over the cut");
        for (const char* button : {"btn_map", "coin_add", "gem_add", "btn_skip"}) {
            _tour.expect(!body.intersects(see(button)->getWorldBox()),
                         std::string("the tube keeps clear of ") + button);
        }
    }

    Tour& _tour;
    LevelPlayer _player;
    bool _withPictures;
};

void playFromStory(Tour& tour) {
    startLevel(tour, LEVEL_INDEX);
    playLevel2(tour);
}

const Listed listed({.name = "level2",
                     .summary = "Nose surgery, from its story to the map",
                     .script = playFromStory,
                     .hasPatient = true,
                     .interruptions = levelInterruptions()});

void playWithoutPictures(Tour& tour) {
    startLevel(tour, LEVEL_INDEX);
    // Begins once the level has started, so errors on the way there are not covered.
    tour.game().tolerateErrors();
    NoseSurgeon(tour, false).play();
    // Each error must name a sprite frame or one of the two removed skeletons. A missing skeleton
    // of another name fails the tour, even though errors were tolerated while it played.
    for (const std::string& error : tour.game().takeErrors()) {
        tour.expect(error.find("sprite frame") != std::string::npos ||
                        error.find(R"(skeleton named "syringe")") != std::string::npos ||
                        error.find(R"(skeleton named "bb")") != std::string::npos,
                    "only pictures, the syringe and the cream tube are missed");
    }
}

const Listed withoutPictures(
    {.name = "level2-without-pictures",
     .summary = "Nose surgery without the syringe, the cream tube and pictures that may be missed",
     .script = playWithoutPictures});

}  // namespace

void playLevel2(Tour& tour) {
    NoseSurgeon(tour).play();
}

}  // namespace playtest
