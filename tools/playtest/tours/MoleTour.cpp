/*
 * Plays rounds of the game with animals and bombs in its holes: one until the clock runs out, one
 * ended by a bomb after three hits, one ended by a bomb at once, and one that is left early.
 * MiniGamePlayer brings each round to its first step and settles the gems, while the helpers here
 * wait for a hole in a given state, tap it and compare the score. They need a round that is
 * running, so passTips comes before them.
 */
#include "tools/playtest/tours/MoleTour.h"

#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/MouseHole.h"

namespace playtest {
namespace {

using State = MouseHole::State;

constexpr int POINTS = 5;
constexpr Vec2 FACE_FROM_HOLE{0, -20};

MouseHole* seeOccupied(MouseHoleType type, State state) {
    return see<MouseHole>(
        [=](MouseHole& it) { return it.getHoleType() == type && it.getHoleState() == state; });
}

// The hole is looked up afresh once the wait is over, since the wait itself hands back no hole.
Weak<MouseHole> waitForOccupant(Tour& tour, MouseHoleType type, State state) {
    tour.waitUntil("an occupant", [=] { return seeOccupied(type, state); });
    return seeOccupied(type, state);
}

void bop(Tour& tour, MouseHole* hole) {
    tour.tap(hole->getPosition() + FACE_FROM_HOLE);
}

// Both taps hit the same animal, yet only the first may pay: from 0 the score must go to 5, not
// 10. The hole is then followed through its duck until it is idle.
void bopOneTwice(Tour& tour, const MiniGamePlayer& player) {
    const int score = player.score();
    const auto hole = waitForOccupant(tour, MouseHoleType::CHARACTER, State::WAITING);
    tour.step("bop an animal twice");
    bop(tour, hole);
    tour.shot("the hammer lands");
    bop(tour, hole);
    tour.wait(0.35);
    tour.shot("the animal giggles");
    tour.expectEqual(player.score(), score + POINTS, "the score after two taps on one animal");
    // The second that it waits goes on under the bop, and ends in a duck.
    tour.waitUntil(
        "the wait to end", [&] { return hole->getHoleState() == State::DISAPPEARING; }, 0.8);
    tour.waitUntil("the hole to empty", [&] { return hole->getHoleState() == State::IDLE; });
    tour.expectEqual(seeAll<Armature>().size(), 9u, "the holes, without the hammer,");
}

void tapTooLate(Tour& tour, const MiniGamePlayer& player) {
    tour.step("tap too late");
    const int score = player.score();
    // Both kinds are tried because a late tap could go wrong in two ways: an animal could still
    // pay, or a bomb could still end the round.
    for (const auto type : {MouseHoleType::CHARACTER, MouseHoleType::BOMB}) {
        bop(tour, waitForOccupant(tour, type, State::DISAPPEARING));
    }
    tour.expect(player.score() == score && !player.isOver(), "what is ducking does not count");
}

void bopBomb(Tour& tour, const MiniGamePlayer& player) {
    const auto hole = waitForOccupant(tour, MouseHoleType::BOMB, State::WAITING);
    const int score = player.score();
    tour.step("tap a bomb");
    bop(tour, hole);
    // Time left on the clock proves that the bomb, not the clock, ended the round.
    tour.expect(player.isOver() && player.secondsLeft() > 0, "the bomb ends the game early");
    // Holes that can still be hit are tapped after the end; the last check of the score shows that
    // they no longer pay.
    for (MouseHole* other : seeAll<MouseHole>([](MouseHole& it) { return it.canBeHit(); })) {
        bop(tour, other);
    }
    tour.wait(0.15);
    tour.shot("bang");
    tour.wait(0.4);
    tour.shot("smoke");
    // About 0.55 seconds of waiting have passed since the bomb, and the popup must still be
    // absent.
    tour.expect(!see<MiniFinishLayer>(), "the popup lets the bomb go off first");
    tour.expectEqual(player.score(), score, "the score after the end");
}

void expectEmptyHoles(Tour& tour) {
    tour.expect(!see<MouseHole>([](MouseHole& it) { return it.getHoleState() != State::IDLE; }),
                "nothing new pops up");
}

void playMole(Tour& tour) {
    MiniGamePlayer player(tour, MiniGameLayer::MOLE);
    player.start();
    expectEmptyHoles(tour);
    player.passTips();
    bopOneTwice(tour, player);
    tapTooLate(tour, player);
    player.pauseAndResume([&] { expectEmptyHoles(tour); });
    tour.step("bop on");
    bopAnimals(tour, player);
    tour.expect(player.collectGems() >= 5, "the round earns five gems");

    player.choose();
    player.passTips();
    player.restart();
    player.passTips();
    // Animals are hit here while still rising, which must count as well: 3 hits of 5 points make
    // 15, for which one gem is expected below.
    for (int hit = 0; hit < 3; ++hit) {
        bop(tour, waitForOccupant(tour, MouseHoleType::CHARACTER, State::APPEARING));
    }
    bopBomb(tour, player);
    tour.expectEqual(player.collectGems(), 1, "the gems for three hits");

    player.choose();
    player.passTips();
    bopBomb(tour, player);
    tour.expectEqual(player.collectGems(), 0, "the gems for a bomb at once");

    player.choose();
    player.passTips();
    player.exit();
}

const Listed listed({.name = "mole",
                     .summary = "Bops animals until the clock runs out, then a bomb",
                     .script = playMole});

}  // namespace

void bopAnimals(Tour& tour, const MiniGamePlayer& player) {
    const auto animal = [] { return seeOccupied(MouseHoleType::CHARACTER, State::WAITING); };
    player.playUntilTimeIsUp([&] {
        // The wait also ends with the round; otherwise it could go on for an animal that no longer
        // comes once the clock has run out.
        tour.waitUntil("an animal", [&] { return player.isOver() || animal(); });
        if (player.isOver()) return;
        const int score = player.score();
        bop(tour, animal());
        tour.expectEqual(player.score(), score + POINTS, "the score");
    });
}

}  // namespace playtest
