/*
 * Checks what the runner prints and returns for tours that pass, fail, crash or are interrupted.
 * Each test hands a small script to outcomeOf(), which plays or interrupts it in a fresh Runner
 * and joins the captured output and the exit status. The expected endings therefore close with the
 * status digit: 1 after a failure, 0 otherwise.
 */
#include "tools/playtest/core/Runner.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "tools/playtest/core/Tour.h"

using namespace engine;
using namespace playtest;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

/// What the runner prints, and then its exit status.
std::string outcomeOf(void (Runner::*how)(const TourDefinition&), const TourDefinition& tour) {
    // Capturing starts before the runner exists and ends after conclude(), whose summary line is
    // part of the result.
    testing::internal::CaptureStdout();
    Runner runner({});
    (runner.*how)(tour);
    const int status = runner.conclude();
    return testing::internal::GetCapturedStdout() + std::to_string(status);
}

void tapCoveredButton(Tour& tour) {
    Button* button = Button::create("icon.png");
    button->setName("go");
    button->setPosition(320, 480);
    Node* cover = Node::create();
    cover->addTouchListener({.began = [](const Touch&) { return true; }});
    Scene* scene = Scene::createWith(button);
    // Added after the button, so it lies on top and takes the touch before the button can.
    scene->addChild(cover);
    tour.startAt(scene);
    tour.tapButton("go");
}

}  // namespace

TEST(Runner, NamesTheStepAndTheReasonOfEachKindOfFailure) {
    const std::pair<Script, const char*> cases[] = {
        {[](Tour& tour) { tour.expectEqual(3, 4, "the score"); }, "the score is 3, not 4"},
        {[](Tour&) { Sprite::create("missing.png"); }, "missing.png"},
        {[](Tour& tour) { tour.waitFor("ghost"); }, "in vain for \"ghost\""},
        {[](Tour& tour) {
             // One point beyond the window's width of 640.
             tour.tap({641, 0});
         },
         "outside the window"},
        {tapCoveredButton, "nothing lies over the button"},
        {[](Tour&) { std::abort(); }, "Aborted"},
    };
    for (const auto& [fault, reason] : cases) {
        // Two steps are begun before the fault, to show that the failure names the latest one and
        // not the first.
        const Script script = [fault = fault](Tour& tour) {
            tour.step("first");
            tour.step("second");
            fault(tour);
        };
        EXPECT_THAT(outcomeOf(&Runner::play, {.name = "t", .script = script}),
                    AllOf(HasSubstr("in step \"second\""), HasSubstr(reason),
                          EndsWith("0 passed, 1 failed\n1")));
    }
}

TEST(Runner, InterruptsInTheMiddleOfEachInterruptibleStep) {
    // Step "before" fills second 0 to 1, "one" 1 to 3 and "two" 3 to 7. The middles are thus at 2
    // and 5 seconds, and "before" is left alone because it comes ahead of setInterruptible().
    const Script script = [](Tour& tour) {
        tour.step("before");
        tour.wait(1);
        tour.setInterruptible(true);
        tour.step("one");
        tour.wait(2);
        tour.step("two");
        tour.wait(4);
    };
    const Script atTwoSeconds = [](Tour& tour) {
        // True only in the middle of "one". In "two" it is meant to fail, and the 5 in the message
        // proves where that interruption came.
        tour.expectEqual(Clock::seconds(), 2, "the time");
    };
    EXPECT_THAT(
        outcomeOf(&Runner::interrupt,
                  {.name = "t", .script = script, .interruptions = {{"stop", atTwoSeconds}}}),
        AllOf(HasSubstr("ok      t, stop during \"one\""), HasSubstr("the time is 5, not 2"),
              EndsWith("2 passed, 1 failed\n1")));
}

TEST(Runner, FailsOnAFileThatStartsTwiceInAStepOnlyWhileTheFirstStillSounds) {
    constexpr char CHIME[] = "Sounds/Public/levelup.mp3";
    const auto startTwice = [&](bool stopBetween) {
        // stopBetween is copied, since the parameter is gone by the time the script runs. The path
        // is only referred to and lives as long as the test.
        return [&, stopBetween](Tour& tour) {
            tour.step("chime");
            const unsigned first = Audio::get().playEffect(CHIME);
            // Once the first has been stopped, the second start no longer overlaps it and is
            // allowed.
            if (stopBetween) Audio::get().stopEffect(first);
            Audio::get().playEffect(CHIME);
            tour.wait(0.1);
        };
    };
    EXPECT_THAT(outcomeOf(&Runner::play, {.name = "t", .script = startTwice(false)}),
                AllOf(HasSubstr("levelup.mp3 started twice in one step"),
                      EndsWith("0 passed, 1 failed\n1")));
    EXPECT_THAT(outcomeOf(&Runner::play, {.name = "t", .script = startTwice(true)}),
                EndsWith("1 passed, 0 failed\n0"));
}
