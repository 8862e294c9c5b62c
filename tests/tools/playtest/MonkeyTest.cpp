/*
 * Breaks the game on purpose and checks that the monkey, an automatic player, stops with the right
 * reason, and that it plays on where it should. Small helper scripts each cause one fault, after
 * which a Monkey takes over the same tour. failureOf() runs one script and returns its failure,
 * which is empty on success; outputOf() and outputFrom() let releaseMonkey() follow a whole tour
 * and return what it prints.
 */
#include "tools/playtest/monkey/Monkey.h"

#include <gmock/gmock.h>

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/scenes/AlbumScene.h"
#include "Classes/scenes/StoryScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "tools/playtest/core/Runner.h"
#include "tools/playtest/tours/Home.h"

using namespace playtest;
using testing::HasSubstr;

namespace {

// Counted from 0: the failures below call this level Level2.
constexpr int NOSE_SURGERY = 1;
constexpr Size SMALL_FRAME{160, 240};

std::string failureOf(const Script& script) {
    return Runner({.frame = SMALL_FRAME}).run("t", "t", script).failure.get();
}

std::string outputOf(uint32_t seed) {
    const auto& tours = catalogue();
    // The catalogue has to hold a tour of this name, as the result is dereferenced below.
    const auto from = std::ranges::find(tours, "level6_tilt", &TourDefinition::name);
    testing::internal::CaptureStdout();
    releaseMonkey({.frame = SMALL_FRAME, .seed = seed}, {&*from}, 0.5);
    return testing::internal::GetCapturedStdout();
}

std::string fingerprintIn(const std::string& output) {
    // The word itself takes 11 of the 28 characters, which leaves 17 for what follows it. Output
    // without the word makes substr throw.
    return output.substr(output.find("fingerprint"), 28);
}

void loseTool(Tour& tour) {
    // The treatment needs this tool next, so hiding it leaves the monkey stuck at that step. A
    // level has to be running already.
    LevelPlayer::scene()->getToolByName("syringe")->setVisible(false);
    Monkey(tour).completeTreatment();
}

void loseHint(Tour& tour) {
    LevelPlayer::scene()->getIndicatorLayer()->setVisible(false);
    Monkey(tour).completeTreatment();
}

void swallowTouches(Tour& tour) {
    auto* film = Node::create();
    // Returning true claims the touch, so that nothing beneath the film receives it.
    film->addTouchListener({.began = [](const Touch&) { return true; }});
    Director::get().getRunningScene()->addChild(film);
    Monkey(tour).reachMap();
}

void overdraw(Tour& tour) {
    setEncIntDefault(saved::COINS, -1);
    Monkey(tour).reachMap();
}

void leaveSoundOn(Tour& tour) {
    Director::get().pushScene(AlbumScene::createScene(true));
    // The sound must start in the album and not during the change of scenes, because it is the
    // album that it has to outlive.
    tour.waitForTransition();
    playSound("Sounds/Level1/xray.mp3", true);
    Monkey(tour).reachMap();
}

/// A tour that has taken pictures away: the game says so every second, also once the monkey has
/// taken over. Later, it may say something else.
Script losePictures(std::vector<std::string> frames, const char* later) {
    // The callback set below refers to the names held in this closure and is still called after
    // the script has returned. The script therefore has to live until the whole run is over.
    return [frames = std::move(frames), later](Tour& tour) {
        tour.game().tolerateErrors();
        tour.game().afterStep = [&frames, later] {
            // Sixty steps make one second, so the whole list is logged in one burst per second.
            if (Clock::steps() % 60 == 0) {
                for (const std::string& frame : frames) {
                    logError("Cannot find the sprite frame %s", frame.c_str());
                }
            }
            // Well after the two seconds that the tour itself waits, so the monkey is playing by
            // then. From here on the line comes after every step.
            if (later && Clock::seconds() > 10) logError("%s", later);
        };
        tour.launch();
        tour.wait(2);
    };
}

std::string outputFrom(const TourDefinition& tour) {
    testing::internal::CaptureStdout();
    releaseMonkey({.frame = SMALL_FRAME, .seed = 3}, {&tour}, 0.5);
    return testing::internal::GetCapturedStdout();
}

void buryScene(Tour& tour) {
    // The level stays on the stack beneath the story, and going on to the map never returns to it.
    Director::get().pushScene(StoryScene::createScene(0));
    Monkey(tour).reachMap();
}

}  // namespace

TEST(Monkey, FindsEachKindOfFault) {
    const std::pair<Script, const char*> cases[] = {
        {loseTool, "don't lead to the end of Level2; stuck in Level2 syringe"},
        {loseHint, "don't lead to the end of Level2; stuck in Level2 syringe"},
        {swallowTouches, "don't lead to the map"},
        {overdraw, "a negative balance"},
        {leaveSoundOn, "xray.mp3 outlives its scene"},
        {buryScene, "left for good beneath StoryScene"},
    };
    for (const auto& [fault, reason] : cases) {
        EXPECT_THAT(failureOf([fault = fault](Tour& tour) {
                        // Every fault needs a running level, most of all those that reach into its
                        // scene.
                        startLevel(tour, NOSE_SURGERY);
                        fault(tour);
                    }),
                    HasSubstr(reason));
    }
}

TEST(Monkey, ASeedRepeatsItsRunExactly) {
    const std::string first = outputOf(7);
    ASSERT_THAT(first, HasSubstr("2 passed, 0 failed"));
    // The whole output is compared, not only the fingerprint. With another seed just the
    // fingerprint has to differ.
    EXPECT_EQ(outputOf(7), first);
    EXPECT_NE(fingerprintIn(outputOf(8)), fingerprintIn(first));
}

TEST(Monkey, OverlooksTheErrorLinesThatTheTourItTakesOverFromProvokedAndNoOthers) {
    // Many pictures, and one with a long name: each line reaches the monkey whole.
    std::vector<std::string> many(40);
    for (size_t i = 0; i < many.size(); ++i) many[i] = format("sheet/%02zu.png", i);
    many.push_back("Levels/" + std::string(400, 'x') + ".png");
    // The single name is the plain case. The other list has 41 names, the last of them 411
    // characters long, to try both the number and the length of the lines.
    for (const auto& frames : {std::vector<std::string>{"gone.png"}, many}) {
        EXPECT_THAT(outputFrom({.name = "lost", .script = losePictures(frames, nullptr)}),
                    HasSubstr("2 passed, 0 failed"));
    }
    // The tour provoked the lines about gone.png, so they are overlooked, but the later line is
    // new and fails the monkey while the tour itself still passes.
    const std::string output =
        outputFrom({.name = "lost", .script = losePictures({"gone.png"}, "the drink is gone")});
    EXPECT_THAT(output, HasSubstr("error line: the drink is gone"));
    EXPECT_THAT(output, HasSubstr("1 passed, 1 failed"));
}

TEST(Monkey, ATourFailsLoudlyWhenItProvokesMoreErrorLinesThanItsRecordHolds) {
    // Ten lines of more than 8 KiB each come to over 80 KiB. The number in front makes each of
    // them different.
    const std::string huge(8 * 1024, 'x');
    EXPECT_THAT(failureOf([&huge](Tour& tour) {
                    tour.game().tolerateErrors();
                    for (int i = 0; i < 10; ++i) logError("%d %s", i, huge.c_str());
                }),
                HasSubstr("the error lines that the tour provoked fit whole into its record"));
}

TEST(Monkey, ChoosesAmongTheLevelsThatTheMapShowsWhateverWasSaved) {
    // Neither value is the number of a level: one is below the first and the other far beyond the
    // last.
    for (const int saved : {-7, 1000}) {
        for (const uint32_t seed : {1, 2, 3, 4, 5}) {
            EXPECT_EQ(failureOf([saved, seed](Tour& tour) {
                          // Has to be saved before the map is opened, which then shows levels
                          // according to it.
                          setEncIntDefault(saved::UNLOCKED_LEVEL, saved);
                          startAtMap(tour);
                          Dice dice(seed);
                          Pupil pupil(tour, dice);
                          // Ends the loop if no level is ever chosen, so that the expectation
                          // below reports it.
                          const double deadline = Clock::seconds() + 60;
                          while (!see<StoryScene>() && Clock::seconds() < deadline) pupil.moveOn();
                          tour.expect(see<StoryScene>() != nullptr, "a level was chosen");
                      }),
                      "")
                << "saved level " << saved << ", seed " << seed;
        }
    }
}

TEST(Monkey, SkipsADeadEndWhenToldThatTheGameWasBrokenOnPurpose) {
    EXPECT_EQ(failureOf([](Tour& tour) {
                  startLevel(tour, NOSE_SURGERY);
                  // Held weakly, because the monkey may leave the level and the scene may then be
                  // destroyed. A scene that is gone counts as left.
                  const Weak<CustomLevelLayer> scene = LevelPlayer::scene();
                  scene->getToolByName("syringe")->setVisible(false);
                  Monkey monkey(tour);
                  monkey.skipDeadEnds();
                  monkey.completeTreatment();
                  tour.expect(!scene || scene->hasHandedOver(), "the scene has been left");
                  // Unfinished but handed over means that the monkey skipped the dead end instead
                  // of solving it.
                  tour.expect(!scene || !scene->isGameFinish(), "the scene was skipped");
              }),
              "");
}
