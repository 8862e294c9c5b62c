/*
 * Checks how a player moves through a movement's frames and reports events, starts, loops and
 * ends. The fixture's handlers write all they are told into one list, and tests compare that list
 * or read the bone's position after stepping. Calls to play only set things up; the start and the
 * events are reported by the steps that follow. Several tests call back into the player from a
 * handler, where the rest of the step must respect the change.
 */
#include "tests/engine/skeleton/SkeletonTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class MovementPlayerTest : public SkeletonTest {
protected:
    MovementPlayerTest() {
        player.setFrameHandler([this](const std::string& event) { heard.push_back(event); });
        player.setMovementHandler([this](Armature*, MovementEvent event, const std::string& name) {
            // Indexed by the event's value, so the order has to match that of the enumeration.
            const char* kinds[] = {" start", " complete", " loop"};
            heard.push_back(name + kinds[static_cast<int>(event)]);
        });
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    float getX() const { return toy->getBone("dot")->getPose().position.x; }

    // The track makes x equal to the frame number, so the position tells the frame. This member
    // comes before the player, which refers into it and is initialised after it, and it keeps the
    // armature alive outside the scene.
    Ptr<Armature> toy = addSkeleton(R"(
        "bones": [{"name": "dot"}],
        "movements": [
            {"name": "walk", "frames": 21, "loop": true,
             "tracks": {"dot": {"x": [[0, 0], [21, 21, "linear"]]}},
             "events": [[0, "first"], [7, "left"], [7, "right"], [21, "last"]]},
            {"name": "nod", "frames": 6}])");
    MovementPlayer& player = toy->getAnimation();
    std::vector<std::string> heard;
};

TEST_F(MovementPlayerTest, NoEventIsSkippedOrDoubledAtAnySpeed) {
    for (const float speed : {0.35f, 0.6f, 0.7f, 1.f, 5.25f, 42.f}) {
        SCOPED_TRACE(speed);
        player.setSpeed(speed);
        player.play("walk");
        EXPECT_THAT(heard, ElementsAre());
        // This is 42 frames, exactly two rounds, in anything from 120 steps down to a single one.
        // Frame 21 is also frame 0 of the next round, hence the closing "first".
        step(static_cast<int>(std::lround(42 / speed)));
        EXPECT_THAT(takeHeard(),
                    ElementsAre("walk start", "first", "left", "right", "last", "walk loop",
                                "first", "left", "right", "last", "walk loop", "first"));
    }
}

TEST_F(MovementPlayerTest, TheLoopSettingCanBeOverridden) {
    player.play("walk", Loop::Once);
    step(20);
    EXPECT_TRUE(player.isPlaying());
    step();
    EXPECT_EQ(takeHeard().back(), "walk complete");
    // Resuming after the end must neither start the movement again nor report anything more.
    player.pause();
    player.resume();
    step(30);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(getX(), 21);

    player.play(1, Loop::Forever);
    step(12);
    EXPECT_THAT(heard, ElementsAre("nod start", "nod loop", "nod loop"));
}

TEST_F(MovementPlayerTest, APauseInsideAFrameEventStopsExactlyThere) {
    player.setFrameHandler([this](const std::string& event) {
        heard.push_back(event);
        if (event == "left" || event == "last") player.pause();
    });
    player.setSpeed(5);
    player.play("walk", Loop::Once);
    step(30);
    EXPECT_TRUE(player.isPaused());
    // The second step would go from frame 5 to 10. The pause stops it at 7 and holds back the
    // other event of that frame until the player resumes.
    EXPECT_EQ(player.getCurrentFrame(), 7);
    EXPECT_FLOAT_EQ(getX(), 7);
    EXPECT_THAT(takeHeard(), ElementsAre("walk start", "first", "left"));

    player.resume();
    step(30);
    EXPECT_THAT(takeHeard(), ElementsAre("right", "last"));
    // The pause in the last event also holds back the completion, which now comes on its own.
    player.resume();
    step();
    EXPECT_THAT(heard, ElementsAre("walk complete"));
}

TEST_F(MovementPlayerTest, StopHoldsThePoseAndGoToFramePassesEventsOver) {
    player.play("walk");
    player.stop();
    // After a stop there is nothing to resume, so the bone stays where it was.
    player.resume();
    step(10);
    EXPECT_EQ(getX(), 0);

    player.play("walk", Loop::Once);
    player.goToFrame(10);
    player.pause();
    step(10);
    // The pose follows the jump even though the player is paused.
    EXPECT_FLOAT_EQ(getX(), 10);
    player.resume();
    step(11);
    // The stopped round never took a step and left no start behind. The jump to 10 passed over the
    // events at 0 and 7.
    EXPECT_THAT(heard, ElementsAre("walk start", "last", "walk complete"));
}

TEST_F(MovementPlayerTest, AHandlerMayPlayAnotherMovementAndReplaceItself) {
    player.setFrameHandler([this, next = std::make_shared<std::string>("nod")](const std::string&) {
        // This replaces the handler while it runs, and the next line still reads what it captured.
        // The player must keep the running handler alive until it returns.
        player.setFrameHandler({});
        player.play(*next);
    });
    player.setSpeed(100);
    player.play("walk");
    step();
    EXPECT_EQ(player.getCurrentMovement(), "nod");
    // The rest of the 100 frames of this step belonged to the old movement and must not carry over
    // into the new one.
    EXPECT_EQ(player.getCurrentFrame(), 0);
    step();
    EXPECT_THAT(heard, ElementsAre("walk start", "nod start", "nod complete"));

    player.setCompleteHandler([this] { player.play("walk"); });
    player.play("nod");
    step();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.getCurrentMovement(), "walk");
}

TEST_F(MovementPlayerTest, AHandlerMayRemoveTheSkeleton) {
    ArmatureStore::add("toy.ExportJson");
    const Weak<Armature> other = addToy();
    // The armature has to play on without the store.
    ArmatureStore::clear();
    other->getAnimation().setFrameHandler([&](const std::string& event) {
        heard.push_back(event);
        if (event == "left") other->removeFromParent();
    });
    other->getAnimation().play("walk");
    step(30);
    // The second event of frame 7 stays unheard, since the armature left the scene during the
    // first. It has no movement handler, so no start is noted either.
    EXPECT_THAT(heard, ElementsAre("first", "left"));
    EXPECT_EQ(other.get(), nullptr);
}

TEST_F(MovementPlayerTest, ItWaitsOutsideTheSceneAndPlaysOnWhenAddedAgain) {
    player.play("walk");
    step(3);
    toy->removeFromParent();
    step(10);
    add(toy.get());
    step(2);
    // Frames 3 and 2 add up; the ten steps outside the scene count for nothing.
    EXPECT_EQ(player.getCurrentFrame(), 5);
}

TEST_F(MovementPlayerTest, AnUnknownMovementChangesNothing) {
    player.play("walk");
    player.play("fly");
    expectOneError({"toy", "fly"});
    // The skeleton has two movements, counted from 0, so 2 is the first index without one.
    player.play(2);
    expectOneError({"toy", "2"});
    EXPECT_EQ(player.getCurrentMovement(), "walk");
}

}  // namespace
