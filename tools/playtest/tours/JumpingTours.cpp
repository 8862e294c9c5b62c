/*
 * Plays the two jumping mini-games through their endings: time running out, a fall, a restart and
 * an exit. Rows are found by the tag of their sprites, and hop and climb each make one jump
 * towards the next row, comparing the score and the picture with what was there before. They look
 * everything up afresh, since the rows move on with each jump. A round has to be started and its
 * tips passed before the first jump. The two public functions repeat these jumps until the clock
 * has run out.
 */
#include "tools/playtest/tours/JumpingTours.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Classes/VisibleRect.h"
#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/jumping/Figure.h"
#include "Classes/minigames/jumping/Ladder.h"
#include "engine/render/AnimationCache.h"
#include "tools/playtest/tours/Sights.h"

namespace playtest {
namespace {

// What one jump adds to the score; dividing the score by it gives the number of jumps so far.
constexpr int POINTS = 5;
constexpr int OWN_ROW = JumpingGame::OWN_ROW, NEXT_ROW = JumpingGame::NEXT_ROW;

// Throws when nothing matches, so callers can take the first element without a check.
std::vector<Sprite*> footholds(const std::string& frame, int row) {
    auto found = seeAll<Sprite>([&](Sprite& it) { return it.getTag() == row && shows(it, frame); });
    if (found.empty()) throw Failure{format("row %d is empty", row)};
    return found;
}

// To be called right after the mishap: the game must be over but the popup not yet there, and it
// has to come within a second. The score must stay as it was despite the late tap.
void expectLoss(Tour& tour, MiniGamePlayer& player, int score) {
    tour.expect(player.isOver() && player.secondsLeft() > 0, "the game is lost with time left");
    tour.expect(!see<MiniFinishLayer>(), "the mishap is seen before the popup");
    tour.tap(VisibleRect::center());  // Too late.
    tour.waitUntil(
        "the finish popup", [] { return see<MiniFinishLayer>(); }, 1);
    tour.expect(!see<Figure>(), "the jumper is gone");
    tour.expectEqual(player.score(), score, "the score after the loss");
}

// The frog

const std::map<std::string, int> BELL_SECONDS{
    {"FJ_Bell1.png", 2}, {"FJ_Bell2.png", 3}, {"FJ_Bell3.png", 5}};

std::vector<Sprite*> leaves(int row) {
    return footholds("heye.png", row);
}

/// What the bell that is seen on the leaf is worth; 0 without one.
int secondsOn(Sprite* leaf) {
    for (const auto& [frame, seconds] : BELL_SECONDS) {
        const auto isBell = [&, &frame = frame](Sprite& it) {
            return it.getParent() == leaf && shows(it, frame);
        };
        if (see<Sprite>(isBell)) return seconds;
    }
    return 0;
}

/// Jumps to the next row; onto its bell or past it, if it has one.
void hop(Tour& tour, const MiniGamePlayer& player, bool wantsBell = true) {
    const int score = player.score(), seconds = player.secondsLeft();
    const auto row = leaves(NEXT_ROW);
    // A bell comes in with every 30th jump, and is next two jumps later.
    const bool hasBell = score / POINTS > 2 && score / POINTS % 30 == 2;
    // At 160 points there have been 160 / 5 = 32 jumps, and 32 % 30 is 2, so a second leaf with a
    // bell is due. At 10 points the remainder is 2 as well, but the test for more than two jumps
    // rules that out.
    tour.expectEqual(row.size(), hasBell ? 2u : 1u, "the number of leaves in the row");
    // A leaf counts when its bell is worth more than 0 seconds; hasBell stands for 1 or 0 here.
    tour.expectEqual(std::ranges::count_if(row, secondsOn), hasBell, "the number of bells");
    Sprite* leaf =
        wantsBell ? std::ranges::max(row, {}, secondsOn) : std::ranges::min(row, {}, secondsOn);
    tour.expect(leaf->getChildByName(JumpingGame::MARK), "the next leaf glows");
    const int bonus = secondsOn(leaf);
    if (bonus > 0) tour.shot("a bell");

    const Weak<Sprite> target = leaf;
    tour.tap(middleOf(leaf));
    // The clock may run out during the jump, and then nothing below has to hold. A game that is
    // over with time left is not excused, and goes on to fail the checks.
    if (player.isOver() && player.secondsLeft() == 0) return;
    if (bonus > 0) tour.shot("more time");
    // One second may tick away during the jump: a bell worth 3 shows as 3 or 2, and a leaf without
    // one as 0 or -1.
    const int gained = player.secondsLeft() - seconds;
    tour.expect(gained == bonus || gained == bonus - 1, "a bell alone adds time, and its own");
    tour.expectEqual(player.score(), score + POINTS, "the score after a jump");
    tour.expect((middleOf(see<Figure>()) - middleOf(target)).length() < 1,
                "the frog is on the leaf");
    // Both the glow and the bell are children of the leaf, so neither may be left after the
    // landing.
    tour.expectEqual(target->getChildCount(), 0u, "the number of things left on the leaf");
}

/// Beside the next leaf.
Vec2 openWater() {
    const Vec2 leaf = middleOf(leaves(NEXT_ROW).front());
    // Steps 220 points sideways towards the other half of the screen, so that the point does not
    // run off the near edge.
    return leaf + Vec2(leaf.x > VisibleRect::center().x ? -220 : 220, 0);
}

// Needs a fresh round, since it compares the score with 0 and then with exactly one jump.
void tryHarmlessTaps(Tour& tour, MiniGamePlayer& player) {
    tour.step("tap the wrong leaves");
    for (int row : {OWN_ROW, 2}) tour.tap(middleOf(leaves(row).front()));
    tour.expect(player.score() == 0 && !player.isOver(), "other rows' leaves do nothing");

    tour.step("keep the finger down");
    // The finger stays down past the landing and then slides to the open water. Neither the slide
    // nor the lift may count as another jump or as a fall.
    tour.press(middleOf(leaves(NEXT_ROW).front()));
    tour.shot("in the air");
    tour.wait(0.13);
    tour.shot("landing");
    tour.slideTo(openWater());
    tour.release();
    tour.expect(player.score() == POINTS && !player.isOver(), "one touch makes one jump");
}

void playFrog(Tour& tour) {
    MiniGamePlayer player(tour, MiniGameLayer::FROG);
    player.start();
    player.passTips();
    tryHarmlessTaps(tour, player);
    player.pauseAndResume([&] { tour.tap(VisibleRect::left() + Vec2(2, 0)); });
    // The bell is next after 32 jumps, so going on to 35 takes the frog past it on the leaf
    // without one.
    tour.step("pass the first bell by");
    while (player.score() < 35 * POINTS) hop(tour, player, false);
    hopUntilTimeIsUp(tour, player);
    tour.expect(player.timesHeard("Superman/clock") > 0, "the bell is heard");
    tour.expect(player.collectGems() >= 5, "a good round earns five gems");

    player.choose();
    player.passTips();
    hop(tour, player);
    player.restart();
    player.passTips();
    // Fourteen jumps make 70 points, which must not yet pay a gem.
    for (int jump = 0; jump < 14; ++jump) hop(tour, player);
    tour.step("fall into the water");
    const Vec2 water = openWater();
    tour.press(water);
    tour.expect((see<Figure>()->getPosition() - water).length() < 1,
                "the frog falls in at the finger");
    // Awaits the frames in their order, each for at most 0.15 seconds, so nothing slow may come
    // between the press and this loop.
    for (const auto& frame : AnimationCache::get().find("Frog_Fall_Anim")->getFrames()) {
        tour.waitUntil(
            "the splash", [&] { return see<Figure>()->getSpriteFrame() == frame; }, 0.15);
        tour.shot("splash");
    }
    tour.expect(player.timesHeard("Frog/jumpwater") > 0, "the splash is heard");
    // The popup must still be missing here, so the splash has to be over before it comes.
    expectLoss(tour, player, 14 * POINTS);
    tour.expectEqual(player.collectGems(), 0, "the gems for one jump too few");

    player.choose();
    player.passTips();
    hop(tour, player);
    player.exit();
}

// The squirrel

Node* branch(int row) {
    return footholds("Tree.png", row).front()->getChildByTag(Ladder::BRANCH_TAG);
}

// A node exactly on the middle line counts as being on the right.
bool isOnLeft(Node* node) {
    return middleOf(node).x < VisibleRect::center().x;
}

// Tells whether the next branch is on the other side of the trunk from the squirrel, which decides
// the side to tap.
bool mustChangeSides() {
    return isOnLeft(branch(NEXT_ROW)) != isOnLeft(see<Figure>());
}

/// Just beside the trunk's middle line, which is all that counts.
Vec2 besideTrunk(bool left) {
    return VisibleRect::center() + Vec2(left ? -3 : 3, 0);
}

void climb(Tour& tour, const MiniGamePlayer& player) {
    const int score = player.score();
    const Weak<Node> fruit = branch(NEXT_ROW)->getChildByTag(Ladder::FRUIT_TAG);
    tour.expect(isOnScreen(fruit) && fruit->getChildByName(JumpingGame::MARK),
                "the next fruit glows");
    tour.tap(middleOf(fruit));
    // As with the frog, a jump that the end of the time cuts short is not checked.
    if (player.isOver() && player.secondsLeft() == 0) return;
    tour.expectEqual(player.score(), score + POINTS, "the score after a jump");
    tour.expect(!fruit->isVisible(), "the fruit is eaten");
    Figure* squirrel = see<Figure>();
    tour.expect(branch(OWN_ROW)->containsWorldPoint(squirrel->getPosition()),
                "the squirrel sits on the branch");
    // On the left the picture must not be flipped, and on the right it must be.
    tour.expect(squirrel->isFlippedX() != isOnLeft(squirrel), "the squirrel faces the trunk");
}

// Climbs at least ten jumps, so that there is something to be paid, and on until the next branch
// suits the wanted fall. To fall by changing sides, the next branch must be on the squirrel's own
// side; to fall by going straight up, it must be on the other.
void missTheBranch(Tour& tour, MiniGamePlayer& player, bool byChangingSides) {
    player.start();
    player.passTips();
    while (player.score() < 10 * POINTS || mustChangeSides() == byChangingSides)
        climb(tour, player);
    tour.step(byChangingSides ? "jump across into the air" : "jump up into the air");
    const int score = player.score();
    // The side without the next branch, whichever kind of fall is wanted.
    tour.press(besideTrunk(!isOnLeft(branch(NEXT_ROW))));
    tour.waitUntil(
        "the fall", [&] { return player.isOver(); }, 0.2);
    tour.wait(0.04);
    tour.shot("falling");
    tour.expect(player.timesHeard("Squirrel/lose") > 0, "the fall is heard");
    expectLoss(tour, player, score);
    tour.expect(player.collectGems() >= 1, "the jumps before the fall are paid");
}

/// A jump that lands after the end must not add to a score that is already paid.
void beInTheAirAtTheEnd(Tour& tour, MiniGamePlayer& player) {
    tour.step("be in the air when time is up");
    while (!mustChangeSides()) climb(tour, player);
    const int score = player.score();
    tour.waitUntil(
        "the last second", [&] { return player.secondsLeft() == 1; }, 45);
    // With the clock at its last second, this leaves about 0.07 seconds, so the jump starts in
    // time and lands too late.
    tour.wait(0.93);
    tour.tap(besideTrunk(isOnLeft(branch(NEXT_ROW))));
    // Long enough for the jump to land, so that points added late would show in the score.
    tour.wait(0.5);
    tour.expect(isOnLeft(branch(OWN_ROW)) == isOnLeft(see<Figure>()), "the squirrel has jumped");
    tour.expectEqual(player.score(), score, "the score after the end");
    player.collectGems();
}

void playSquirrel(Tour& tour) {
    MiniGamePlayer player(tour, MiniGameLayer::SQUIRREL);
    player.start();
    player.passTips();
    tour.step("tap beside the trunk");
    // The tap is beside the trunk and not on the fruit: only the side is to matter.
    tour.press(besideTrunk(isOnLeft(branch(NEXT_ROW))));
    tour.shot("in the air");
    tour.release();
    tour.wait(0.1);
    tour.shot("munching");
    tour.expect(player.score() == POINTS && !player.isOver(),
                "any tap on the branch's side will do");
    player.pauseAndResume();
    climbUntilTimeIsUp(tour, player);
    tour.expect(player.timesHeard("Squirrel/bite") > 0, "the bite is heard");
    tour.expect(player.collectGems() >= 5, "a good round earns five gems");

    missTheBranch(tour, player, true);
    missTheBranch(tour, player, false);

    player.start();
    player.passTips();
    player.exit();

    player.start();
    player.passTips();
    climb(tour, player);
    player.restart();
    player.passTips();
    beInTheAirAtTheEnd(tour, player);
}

// The pause after each jump sets the pace. The jump itself has to put up with the clock running
// out halfway, as hop and climb do.
void jumpUntilTimeIsUp(Tour& tour, const MiniGamePlayer& player, double secondsToThink,
                       const std::function<void()>& jump) {
    tour.step("jump until time is up");
    player.playUntilTimeIsUp([&] {
        jump();
        tour.wait(secondsToThink);
    });
}

const Listed frog({.name = "frog",
                   .summary = "Crosses the pond, takes bells, runs out the clock and falls in",
                   .script = playFrog});
const Listed squirrel({.name = "squirrel",
                       .summary = "Climbs the tree, runs out the clock and falls on either side",
                       .script = playSquirrel});

}  // namespace

void hopUntilTimeIsUp(Tour& tour, const MiniGamePlayer& player) {
    jumpUntilTimeIsUp(tour, player, 0.35, [&] { hop(tour, player); });
}

void climbUntilTimeIsUp(Tour& tour, const MiniGamePlayer& player) {
    jumpUntilTimeIsUp(tour, player, 0.6, [&] { climb(tour, player); });
}

}  // namespace playtest
