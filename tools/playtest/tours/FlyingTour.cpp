/*
 * Flies the hero by tapping whenever he sinks below a wished height, which is worked out afresh
 * from the bodies in sight. `Pilot::fly` is the loop under nearly every flight; the rounds differ
 * in the wish and the stop condition they hand to it. As luck decides what comes along,
 * `playUntil` plays whole rounds until one goes as planned, and fails after `MOST_TRIES`. Apart
 * from these, `flyLikeAChild` taps at random intervals to measure what a clumsy player earns.
 */
#include <algorithm>
#include <cstdio>
#include <random>

#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/minigames/HintHand.h"
#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/SuperMan.h"
#include "Classes/scenes/HomeScene.h"
#include "engine/core/Clock.h"
#include "tools/playtest/tours/Flying.h"
#include "tools/playtest/tours/MiniGamePlayer.h"

namespace playtest {
namespace {

enum class Ending { Clock, Plane, Ground };

/// What comes flying is a matter of luck, so a round may end otherwise than it was meant to.
constexpr int MOST_TRIES = 30;
// Stands for "none in sight" where a height is expected, so results of `heightOfNext` must be
// compared with it before they are used.
constexpr float NOTHING = -1;

std::vector<Node*> seeBodies(SuperMan::Category category) {
    return seeAll<Node>([category](Node& node) {
        // The single body must belong to the node itself, or a parent could be taken for what its
        // child carries.
        const auto bodies = node.collectListeners<PhysicsBody>();
        return bodies.size() == 1 && bodies[0]->getNode() == &node &&
               bodies[0]->getCategoryMask() == category;
    });
}

/// Flies a round by tapping, and watches what the clock does meanwhile.
class Pilot {
public:
    explicit Pilot(Tour& tour) : player(tour, MiniGameLayer::FLYING), _tour(tour) {}

    // Needed after each start and restart, before the height or the ending is asked for. It finds
    // the hero of the new round, and notes the plane hits heard so far so that `ending` counts
    // only later ones.
    void takeOff() {
        player.passTips();
        _hero = seeBodies(SuperMan::HERO).at(0);
        _planeHitsBefore = player.timesHeard("Superman/plane");
    }

    float height() const { return _hero->getPositionY(); }
    static float middle() { return VisibleRect::center().y; }

    /// The height of the nearest such thing that has not passed yet.
    float heightOfNext(SuperMan::Category category) const {
        const Node* next = nullptr;
        for (const Node* gear : seeBodies(category)) {
            // A thing has passed once its right edge is left of the hero's left edge. With that
            // edge at 100, one that reaches to 90 is skipped, while one that reaches to 110 still
            // counts, as the two can touch.
            if (gear->getBoundingBox().at(anchor::RIGHT).x < _hero->getBoundingBox().origin.x)
                continue;
            if (!next || gear->getPositionX() < next->getPositionX()) next = gear;
        }
        return next ? next->getPositionY() : NOTHING;
    }

    float clearOfPlanes(float wish) const {
        constexpr float CLEARANCE = 170;
        const float plane = heightOfNext(SuperMan::PLANE);
        if (plane == NOTHING) return wish;
        // Below 340 a plane leaves too little room underneath, so the hero goes above. A plane at
        // 300 asks for at least 470. For one at 500, a hero at 450 goes down to 330 and a hero at
        // 520 up to 670. One who is already farther away keeps his height, and returns to the wish
        // only when no plane is in sight.
        const bool passesAbove = plane < 2 * CLEARANCE || height() > plane;
        return passesAbove ? std::max(height(), plane + CLEARANCE)
                           : std::min(height(), plane - CLEARANCE);
    }

    float towards(SuperMan::Category category) const {
        const float next = heightOfNext(category);
        // Waiting in the middle keeps the way short to whatever comes next, high or low.
        return next == NOTHING ? middle() : next;
    }

    void tap() { _tour.tap(VisibleRect::center()); }

    /// Holds the wished height until `done`, or until the round is over.
    void fly(const std::function<float()>& wish, const Hand::Condition& done = {}) {
        // With a wish of 300 he taps below 290. A wish of 50 is raised to 130, so he taps below
        // 120 and stays off the ground even when chasing something low.
        constexpr float SAG = 10, LOWEST = 130;
        // `done` may be empty, and is then not asked; only the end of the round stops the loop.
        while (!player.isOver() && !(done && done())) {
            if (height() < std::max(wish(), LOWEST) - SAG) tap();
            else _tour.wait(Clock::STEP);
        }
    }

    /// Chases such things until one is met; answers how far the clock jumped, give or take a tick.
    std::optional<int> meet(SuperMan::Category category, const std::string& sound) {
        const auto before = player.timesHeard(sound);
        int seconds = 0;
        const auto wish = [&] {
            // `fly` asks for the wish after `done` and before it moves time on, so this keeps the
            // clock as it stood just before the meeting. With 20 before and 24 after, the answer
            // is 4.
            seconds = player.secondsLeft();
            return clearOfPlanes(towards(category));
        };
        fly(wish, [&] { return player.timesHeard(sound) > before; });
        // A bird takes three seconds and a tick may take one more, so with four left the loss
        // could end the round. Such late meetings are not judged, and the caller tries another
        // round.
        if (player.isOver() || seconds < 5) return std::nullopt;
        return player.secondsLeft() - seconds;
    }

    Ending ending() const {
        // Asked first, because a hero hit by a plane may be low as well by now. Otherwise a height
        // below 60 means the ground, as `fly` keeps him well above that while the clock runs.
        if (player.timesHeard("Superman/plane") > _planeHitsBefore) return Ending::Plane;
        return height() < 60 ? Ending::Ground : Ending::Clock;
    }

    MiniGamePlayer player;

private:
    Tour& _tour;
    Weak<Node> _hero;
    long _planeHitsBefore = 0;
};

void flyCarefully(Pilot& pilot, const Hand::Condition& done = {}) {
    pilot.fly([&] { return pilot.clearOfPlanes(Pilot::middle()); }, done);
}

/// Plays rounds from the chooser to the chooser, until one answers that it went as planned.
void playUntil(Tour& tour, const std::string& plan, const std::function<bool(Pilot&)>& round) {
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        Pilot pilot(tour);
        pilot.player.choose();
        pilot.takeOff();
        tour.step(plan);
        const bool wentWell = round(pilot);
        // A round that was left through `exit` is already at the chooser. From the others,
        // collecting the gems leads back there, as the next try needs.
        if (!see<MiniGamesScene>()) pilot.player.collectGems();
        if (wentWell) return;
    }
    throw Failure{"no round let the player " + plan};
}

/// Nothing reaches the hero in the first moments of a round, so none of this depends on luck.
void pauseRestartAndExit(Tour& tour) {
    Pilot pilot(tour);
    pilot.player.choose();
    tour.expectEqual(tour.game().platform().screens.back(),
                     "wardel1.0_minigame_flappybird(superman)", "the screen reported");
    pilot.takeOff();
    tour.expect(pilot.height() > Pilot::middle() - 5, "the hero floats during the countdown");
    tour.expect(see<Node>(hintHand::NAME), "a hand shows how to fly");
    pilot.tap();
    tour.expect(!see<Node>(hintHand::NAME), "the hand goes with the first tap");
    pilot.player.pauseAndResume([&] {
        // The tap has to lift him above the middle first, so that hanging there can be told from
        // the floating before it.
        tour.expect(pilot.height() > Pilot::middle(), "the hero hangs where the tap lifted him");
    });
    const float pausedAt = pilot.height();
    tour.wait(0.15);
    tour.expect(pilot.height() < pausedAt, "the hero falls again");
    pilot.player.restart();
    pilot.takeOff();
    pilot.player.exit();
}

void exitWithAScore(Tour& tour) {
    playUntil(tour, "leave with a score that is worth a gem", [](Pilot& pilot) {
        flyCarefully(pilot, [&] { return pilot.player.score() >= 15; });
        // Leaves only with no plane in sight, since one could end the round before the exit does.
        if (pilot.player.isOver() || pilot.heightOfNext(SuperMan::PLANE) != NOTHING) return false;
        pilot.player.exit();
        return true;
    });
}

void meetBellAndBird(Tour& tour) {
    playUntil(tour, "catch a bell, bump a bird and run out the clock", [&](Pilot& pilot) {
        const auto gained = pilot.meet(SuperMan::BELL, "Superman/clock");
        if (!gained) return false;
        tour.shot("a bell");
        tour.expect(*gained >= 1 && *gained <= 5, "a bell gives time");
        const auto lost = pilot.meet(SuperMan::BIRD, "Superman/bird");
        if (!lost) return false;
        tour.wait(0.1);
        tour.shot("a bird");
        // Three seconds, or four if the clock ticked in the same moment.
        tour.expect(*lost == -3 || *lost == -4, "a bird takes three seconds");
        flyCarefully(pilot);
        // A plane may still end the round after both meetings; then all of it is played again.
        if (pilot.ending() != Ending::Clock) return false;
        tour.expectEqual(pilot.player.secondsLeft(), 0, "the clock at the end");
        tour.expect(see<MiniFinishLayer>(), "the finish popup opens at once");
        return true;
    });
}

void crashIntoPlane(Tour& tour) {
    playUntil(tour, "fly into a plane", [&](Pilot& pilot) {
        // Wishes for the plane's own height, without `clearOfPlanes`, and so steers straight into
        // it.
        pilot.fly([&] { return pilot.towards(SuperMan::PLANE); });
        if (pilot.ending() != Ending::Plane) return false;
        tour.shot("the bump");
        tour.wait(1);
        tour.shot("the parachute");
        tour.expect(!see<MiniFinishLayer>(), "the finish popup waits for the parachute");
        return true;
    });
}

void bumpTopAndFall(Tour& tour) {
    playUntil(tour, "bump the top and fall to the ground", [&](Pilot& pilot) {
        const float top = VisibleRect::top().y;
        const auto checkedTop = [&] {
            tour.expect(pilot.height() < top, "the hero stays below the top");
            // Twice the top is out of reach, so the pilot taps at every turn and presses against
            // the top. The check runs along, as the wish is asked for before each tap.
            return 2 * top;
        };
        constexpr int SCORE_AFTER_SIX_SECONDS = 27;
        pilot.fly(checkedTop, [&] { return pilot.player.score() == SCORE_AFTER_SIX_SECONDS; });
        // Nobody taps any more, so he falls. A plane may hit him on the way, which is no fall to
        // the ground and leads to another try.
        tour.waitUntil(
            "the ground", [&] { return pilot.player.isOver(); }, 3);
        return pilot.ending() == Ending::Ground;
    });
}

void playFlying(Tour& tour) {
    saved::addGems(40);
    tour.launch();
    tour.tapButton("btn_mini");
    pauseRestartAndExit(tour);
    exitWithAScore(tour);
    meetBellAndBird(tour);
    crashIntoPlane(tour);
    bumpTopAndFall(tour);

    tour.step("go back");
    tour.tapButton("btn_back");
    tour.waitUntil("the start page", [] { return see<HomeScene>() && !see<MiniGamesScene>(); });
}

/// A young child dodges nothing, taps unevenly, judges by what was a moment ago, and now and then
/// just watches.
int flyLikeAChild(Tour& tour, std::mt19937& whims) {
    const auto between = [&](double least, double most) {
        return std::uniform_real_distribution(least, most)(whims);
    };
    constexpr double CHANCE_OF_WATCHING = 0.03;
    Pilot pilot(tour);
    pilot.player.choose();
    pilot.takeOff();
    tour.wait(between(0.2, 0.6));
    while (!pilot.player.isOver()) {
        // Read before the tap, so the pause that follows rests on an outdated height: short if he
        // was low, longer if he was not.
        const bool feelsLow = pilot.height() < Pilot::middle();
        pilot.tap();
        if (between(0, 1) < CHANCE_OF_WATCHING) tour.wait(between(0.7, 1.4));
        else tour.wait(feelsLow ? between(0.05, 0.35) : between(0.3, 0.8));
    }
    return pilot.player.collectGems();
}

void measureReward(Tour& tour) {
    constexpr int ROUNDS = 40;
    // One generator serves all rounds, so the same seed draws the same series of whims, while the
    // rounds still differ from each other.
    std::mt19937 whims(tour.options().seed);
    tour.startAt(MiniGamesScene::createScene());
    int gems = 0;
    for (int round = 0; round < ROUNDS; ++round) gems += flyLikeAChild(tour, whims);
    // Without the cast 190 gems in 40 rounds would give 4 instead of 4.75.
    const double mean = static_cast<double>(gems) / ROUNDS;
    std::printf("%.1f gems a round\n", mean);
    tour.expect(mean > 2.5 && mean < 8, "a child earns about five gems a round");
}

const Listed flying({.name = "flying",
                     .summary = "The chooser and the flying game, to each of its endings",
                     .script = playFlying});
const Listed sloppy({.name = "flying-sloppy",
                     .summary = "What a young child earns in the flying game",
                     .script = measureReward});

}  // namespace

int earnGemsByFlying(Tour& tour) {
    Pilot pilot(tour);
    pilot.player.choose();
    pilot.takeOff();
    tour.step("fly");
    flyCarefully(pilot);
    return pilot.player.collectGems();
}

}  // namespace playtest
