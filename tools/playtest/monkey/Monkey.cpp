/*
 * Runs the monkey from launch, or from a random moment of each given tour, and alternates bursts
 * of wild moves with correct ones. While a Monkey lives, its afterStep is the tour's watcher: it
 * checks the game, lets the advertiser act, and may break off a correct move by throwing.
 * Exceptions carry the control flow: HandOver ends a tour's script, Distracted ends good
 * behaviour, and Failure ends the run. The watcher has one place, so playUntil must clear its own
 * before a Monkey takes over.
 */
#include "tools/playtest/monkey/Monkey.h"

#include "Classes/SavedData.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tools/playtest/core/Runner.h"
#include "tools/playtest/tours/LevelPlayer.h"

namespace playtest {
namespace {

/// Seconds of correct moves. The longest scene takes about a minute of them.
constexpr double PATIENCE = 300;
/// Long, for a tour may have led to a scene that the monkey can't find again.
constexpr int FIRST_BURST = 50;

// Thrown by the watcher from within the script. Having its own type, it is caught in playUntil
// without swallowing a real Failure.
struct HandOver {};

/// A newcomer, or a child who has every level and a purse of any size.
void preparePlayer(Dice& dice) {
    // A quarter of the runs leave the saved data as it is; the others get all levels and random
    // sums on top of the balances.
    if (dice.chance(0.25f)) return;
    setEncString(saved::FIRST_RUN, saved::MARK_DONE);
    setEncIntDefault(saved::UNLOCKED_LEVEL, CustomLevelLayer::LEVEL_COUNT - 1);
    saved::addGems(dice.pick<int>({0, 4, 20, 500}));
    saved::addCoins(dice.pick<int>({0, 299, 300, 5000}));
}

void playUntil(Tour& tour, const Script& script, uint64_t clockStep) {
    tour.setWatcher([clockStep] {
        // A script that ends before this step throws nothing, and the monkey then starts from
        // where the script has left the game.
        if (Clock::steps() >= clockStep) throw HandOver{};
    });
    try {
        script(tour);
    } catch (const HandOver&) {
        // The script may have been cut off while the game was in the background, where the monkey
        // could do nothing with it.
        if (!Director::get().isAnimating()) tour.game().enterForeground();
    }
    tour.setWatcher({});
    tour.setInterruptible(false);
}

}  // namespace

// The step count is mixed into the seed, so monkeys that start at different moments get different
// dice from one seed. After the shift and the cast its low 16 bits fill the upper half: step 3
// flips bits of 0x30000.
Monkey::Monkey(Tour& tour)
    : _tour(tour), _dice(tour.options().seed ^ static_cast<uint32_t>(Clock::steps() << 16)) {
    _tour.setWatcher([this] { afterStep(); });
}

Monkey::~Monkey() {
    // The watcher holds a pointer to this object and must not outlive it.
    _tour.setWatcher({});
}

void Monkey::afterStep() {
    // The checks come first, so a fault in this step is reported even if the monkey is distracted
    // in the same step.
    _watchdog.check();
    _advertiser.act();
    if (_distractedAt && Clock::seconds() >= *_distractedAt) throw Distracted{};
}

void Monkey::play(double minutes) {
    const double start = Clock::seconds();
    runWild(FIRST_BURST, 0);
    // The time is looked at only between rounds, so a run may last longer than asked.
    while (Clock::seconds() < start + minutes * 60) {
        const int moves = _dice.roll(1, _dice.chance(0.2f) ? 30 : 8);
        // Half of the bursts ignore buttons, a third try them one time in ten, and a sixth every
        // other time.
        runWild(moves, _dice.pick<float>({0, 0, 0, 0.1f, 0.1f, 0.5f}));
        // Of 200 whims, 1 restarts the game, 4 go to the map and 30 finish the treatment. Outside
        // a treatment those 30 are spent behaving too.
        const int whim = _dice.roll(1, 200);
        if (whim <= 1) _tour.restart();
        else if (whim <= 5) reachMap();
        else if (whim <= 35 && Glance().treatment) completeTreatment();
        else behaveForAWhile();
    }
    completeTreatment();
    reachMap();
    // Printed only when both goals above were reached, since a Failure leaves play before this
    // line.
    _logbook.print((Clock::seconds() - start) / 60);
}

void Monkey::begin(const std::string& what) {
    // A game that has ended is started again first, so that the step names a place that is
    // running.
    relaunchIfEnded();
    const Glance glance;
    _tour.step(format("%.0f s, %s %s: %s", Clock::seconds(), glance.placeName().c_str(),
                      glance.stepName().c_str(), what.c_str()));
}

/// The start page lets a child leave the game.
void Monkey::relaunchIfEnded() {
    if (Director::get().hasEnded()) _tour.restart();
}

void Monkey::runWild(int moves, float buttonShare) {
    begin("wild");
    _mischief.setButtonShare(buttonShare);
    for (int left = moves; left > 0; --left) {
        // Noted before the move, which may itself lead to another scene.
        _logbook.noteWildMove();
        _mischief.makeMove();
        relaunchIfEnded();
    }
}

void Monkey::behaveForAWhile() {
    _mischief.calmDown();
    // The way to a level is long, and has less to break.
    _distractedAt = Clock::seconds() + _dice.between(0.2f, Glance().treatment ? 6 : 15);
    try {
        while (!Director::get().hasEnded()) _pupil.moveOn();
    } catch (const Distracted&) {
        // The wild moves go on from the middle of this one.
    }
    // Left set, it would make afterStep throw during wild moves, where nobody catches it.
    _distractedAt.reset();
}

void Monkey::completeTreatment() {
    _mischief.calmDown();  // The finger may be on a button that ends the scene.
    const Glance glance;
    if (!glance.treatment || Director::get().isInTransition()) return;
    // Held weakly, since the scene may be destroyed while the moves go on. The condition takes a
    // scene that is gone as one that is over.
    const Weak<CustomLevelLayer> scene = glance.treatment;
    const std::string name = glance.placeName();
    const std::string goal = "the end of " + name;
    const Hand::Condition isOver = [&scene] { return !scene || scene->hasHandedOver(); };
    if (_skipsDeadEnds && !tryToReach(goal, isOver, &Pupil::moveInTreatment)) {
        skip(isOver);
        return _logbook.noteSkip(name);
    }
    // After a successful try in the branch above, the condition already holds and this returns
    // without a move.
    persevere(goal, isOver, &Pupil::moveInTreatment);
    _tour.expect(!scene || scene->isGameFinish(), "the scene was not skipped");
    _logbook.noteCompletion(name);
}

void Monkey::skip(const Hand::Condition& isOver) {
    begin("skip");
    _tour.release();
    LevelPlayer(_tour).skipScene();
    persevere("the end of the skip", isOver, &Pupil::moveInTreatment);
}

void Monkey::reachMap() {
    _mischief.calmDown();
    persevere("the map", Pupil::isAtMap, &Pupil::moveTowardsMap);
    _logbook.noteWayToMap();
}

void Monkey::persevere(const std::string& goal, const Hand::Condition& isReached,
                       void (Pupil::*move)()) {
    if (tryToReach(goal, isReached, move)) return;
    const Glance glance;
    throw Failure{format("correct moves don't lead to %s; stuck in %s %s", goal.c_str(),
                         glance.placeName().c_str(), glance.stepName().c_str())};
}

bool Monkey::tryToReach(const std::string& goal, const Hand::Condition& isReached,
                        void (Pupil::*move)()) {
    begin("to " + goal);
    const double deadline = Clock::seconds() + PATIENCE;
    while (!isReached()) {
        // Tested between moves, so a move under way is finished first, and a goal it reaches still
        // counts.
        if (Clock::seconds() > deadline) return false;
        (_pupil.*move)();
        relaunchIfEnded();
    }
    return true;
}

int releaseMonkey(const Options& options, const std::vector<const TourDefinition*>& tours,
                  double minutes) {
    Runner runner(options);
    // One set of dice serves all runs, so the moment at which a tour is left depends on the tours
    // before it.
    Dice dice(options.seed);
    const std::string label = format("monkey --seed %u", options.seed);
    if (tours.empty()) {
        runner.run("monkey", label, [&](Tour& tour) {
            preparePlayer(dice);
            tour.launch();
            Monkey(tour).play(minutes);
        });
    }
    for (const TourDefinition* from : tours) {
        // A first run tells how long the tour is.
        const Progress whole = runner.run(from->name, from->name, from->script);
        // A tour that took no steps has no moment to start from, and the roll below needs at least
        // 1.
        if (whole.clockSteps == 0) continue;
        runner.run("monkey", label + " --from " + from->name, [&](Tour& tour) {
            playUntil(tour, from->script, dice.roll(1, static_cast<int>(whole.clockSteps)));
            if (whole.provokesErrors) {
                // It has damaged a saved file or taken a picture away, which the monkey will come
                // upon too.
                tour.game().takeErrors();
                tour.game().overlookErrorsAbout(Files::getWritablePath());
                for (std::string& line : whole.provokedErrors.get()) {
                    tour.game().overlookError(std::move(line));
                }
            }
            Monkey monkey(tour);
            // Only after such a tour may a dead end be skipped; otherwise it is a Failure.
            if (whole.provokesErrors) monkey.skipDeadEnds();
            monkey.play(minutes);
        });
    }
    return runner.conclude();
}

}  // namespace playtest
