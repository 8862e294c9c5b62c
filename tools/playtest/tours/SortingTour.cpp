/*
 * Sorts toys by swiping the lowest one toward the box of its kind, and checks the hint hand,
 * refused swipes, the opening of further boxes, pausing, restarting and leaving. Toys are
 * armatures and boxes are sprites, and a toy finds its box by their shared name. The helpers look
 * up the lowest toy afresh for each swipe, so the column must have settled in between.
 */
#include "tools/playtest/tours/SortingTour.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Classes/minigames/HintHand.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "tools/playtest/tours/Sights.h"

namespace playtest {
namespace {

constexpr int POINTS = 5;
constexpr float SWIPE_LENGTH = 90;
constexpr double SETTLE_SECONDS = 0.3;

/// The lowest first.
std::vector<Armature*> toys() {
    auto column = seeAll<Armature>();
    std::ranges::sort(column, {}, &Node::getPositionY);
    return column;
}

// Only sprites are searched, so the toys, which carry the same names but are armatures, are not
// counted.
std::vector<Sprite*> boxes() {
    static const std::set<std::string> KINDS{"Feeder", "Plane", "Teat", "ToyBell"};
    return seeAll<Sprite>([](Sprite& it) { return KINDS.contains(it.getName()); });
}

/// From the lowest toy toward the middle of its box.
Vec2 rightSwipe(Tour& tour) {
    Armature* toy = toys().front();
    auto* box = see<Sprite>(toy->getName());
    tour.expect(box, "the toy's box is on show");
    const Vec2 way = middleOf(box) - middleOf(toy);
    // Keeps the direction and sets the length to 90: a way of (120, 160) is 200 long and becomes
    // (54, 72).
    return way * (SWIPE_LENGTH / way.length());
}

void swipe(Tour& tour, Vec2 way) {
    const Vec2 from = middleOf(toys().front());
    tour.drag(from, from + way);
}

void sortOne(Tour& tour) {
    swipe(tour, rightSwipe(tour));
    // Gives the column time to move down, so that the next look finds the new lowest toy in its
    // place.
    tour.wait(SETTLE_SECONDS);
}

/// Watches where the hand swipes.
void expectHint(Tour& tour) {
    const Weak<Node> hand = see<Node>(hintHand::NAME);
    tour.expect(hand, "a hand shows the swipe");
    // Measured from the toy to the hand, anew on each call, as the hand moves.
    const auto way = [&] { return hand->getPosition() - toys().front()->getPosition(); };
    tour.waitUntil(
        "the hand's swipe", [&] { return way().length() > SWIPE_LENGTH; }, 2);
    const Vec2 right = rightSwipe(tour);
    // Matching signs on both axes mean that the hand heads for the same quarter as the box; the
    // exact angle is left open.
    tour.expect(way().x * right.x > 0 && way().y * right.y > 0, "the hand swipes to the toy's box");
}

void swipeAmiss(Tour& tour, const MiniGamePlayer& player) {
    const Weak<Armature> toy = toys().front();
    const Vec2 right = rightSwipe(tour);
    const int score = player.score();
    const auto refusals = [&] { return player.timesHeard("Sort/wrong"); };
    auto expected = refusals();

    // A swipe that is almost upright, with only 10 points sideways, picks no side and must be
    // ignored rather than refused.
    swipe(tour, {10, right.y});
    tour.expectEqual(refusals(), expected, "the refusals after an upright swipe");
    // The wrong side, the wrong height and a level swipe: each must add exactly one refusal. The
    // toy stays where it is, so the way worked out at the start holds for all three.
    for (const Vec2 way : {Vec2(-right.x, right.y), Vec2(right.x, -right.y), Vec2(right.x, 0)}) {
        swipe(tour, way);
        tour.expectEqual(refusals(), ++expected, "the refusals");
        // A frame above 0 shows that the shake is really moving, not merely set to play.
        const MovementPlayer& shake = toy->getAnimation();
        tour.expect(shake.isPlaying() && shake.getCurrentFrame() > 0, "the toy shakes");
    }
    tour.shot("the toy says no");
    tour.expect(toys().front() == toy.get(), "the toy stays");
    tour.expectEqual(player.score(), score, "the score after wrong swipes");
    expectHint(tour);
}

// Must come first in a round, since it compares the score with the points for a single toy. The
// finger travels 0.6 and then 1.5 swipe lengths, 189 points in all, without lifting, and may still
// sort only one toy.
void sortOneInLongSwipe(Tour& tour, const MiniGamePlayer& player) {
    const Vec2 right = rightSwipe(tour);
    tour.press(middleOf(toys().front()));
    tour.slideBy(right * 0.6f);
    tour.shot("into the box");
    tour.slideBy(right * 1.5f, Hand::CAREFUL);
    tour.release();
    tour.expectEqual(player.score(), POINTS, "the score after one long swipe");
    tour.expect(!see<Node>(hintHand::NAME), "the hand goes once a toy is sorted");
}

/// A further box shows when enough toys are sorted and every kind so far has come down the belt.
void sortUntilAllBoxesShow(Tour& tour, const MiniGamePlayer& player,
                           std::set<std::string> kindsSeen) {
    // Starts with two boxes and two closed cupboards. The third box is due at 6 toys, or 30
    // points, and the fourth at 13 toys, or 65 points, but only once as many kinds have been seen
    // as there are boxes. With 8 seconds or less to go the loop ends without a failure, even if a
    // box is still closed.
    for (size_t shown = 2; shown < 4 && player.secondsLeft() > 8;) {
        sortOne(tour);
        for (Armature* toy : toys()) kindsSeen.insert(toy->getName());
        const int due = shown == 2 ? 6 : 13;
        if (player.score() >= due * POINTS && kindsSeen.size() == shown) ++shown;
        tour.expectEqual(boxes().size(), shown, "the number of boxes");
        tour.expectEqual(seePictures("Doors.png").size(), 4 - shown, "the closed cupboards");
    }
}

void expectTidyColumn(Tour& tour) {
    const auto column = toys();
    tour.expectEqual(column.size(), 4u, "the number of toys");
    // From the bottom, the four places are at 297, 497, 697 and 897.
    float y = 297;
    for (Armature* toy : column) {
        tour.expect(std::abs(toy->getPositionY() - y) < 1 && toy->getScale() == 1,
                    "each toy is at its place");
        y += 200;
    }
}

void playSorting(Tour& tour) {
    MiniGamePlayer player(tour, MiniGameLayer::SORTING);
    player.start();
    player.passTips();
    // Noted now because the long swipe takes this toy away before the kinds are first collected.
    const std::string firstKind = toys().front()->getName();

    expectHint(tour);
    tour.step("sort");
    sortOneInLongSwipe(tour, player);
    sortUntilAllBoxesShow(tour, player, {firstKind});
    tour.step("swipe amiss");
    swipeAmiss(tour, player);
    // The drag under the pause goes the right way for the lowest toy, while pauseAndResume expects
    // the score to stand still.
    player.pauseAndResume([&] { tour.drag({320, 60}, Vec2(320, 60) + rightSwipe(tour)); });

    tour.step("sort on");
    sortToys(tour, player);
    expectTidyColumn(tour);
    tour.expect(player.collectGems() >= 5, "the round earns five gems");

    player.choose();
    player.passTips();
    // A toy is sorted first so that the restart throws away a round that already has points.
    sortOne(tour);
    player.restart();
    player.passTips();
    tour.expectEqual(boxes().size(), 2u, "the number of boxes in a new game");
    sortOne(tour);
    player.exit();
}

const Listed listed({.name = "sorting",
                     .summary = "Sorts toys, rightly and wrongly, until the clock runs out",
                     .script = playSorting});

}  // namespace

void sortToys(Tour& tour, const MiniGamePlayer& player) {
    player.playUntilTimeIsUp([&] {
        const int score = player.score();
        sortOne(tour);
        // The clock may run out during the swipe or the wait after it, so the points are only
        // demanded while the round still runs.
        if (!player.isOver()) tour.expectEqual(player.score(), score + POINTS, "the score");
    });
    tour.wait(SETTLE_SECONDS);
}

}  // namespace playtest
