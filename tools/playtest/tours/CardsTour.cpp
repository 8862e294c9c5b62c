/*
 * Solves boards by what is seen: the tags of the sprites tell the two kinds of card, gifts and ice
 * apart, and their pictures tell which toy is frozen. From this `solveBoard` picks the flips, taps
 * them and expects 10 points once the last one is done. The tour solves one board, restarts to try
 * hasty tapping, then solves boards until the time is up, and at last leaves a fresh round.
 */
#include <algorithm>

#include "Classes/minigames/Unification.h"
#include "tools/playtest/tours/MiniGamePlayer.h"
#include "tools/playtest/tours/Sights.h"

namespace playtest {
namespace {

using enum Unification::Tag;

constexpr int POINTS = 10;
constexpr double FLIP_SECONDS = 0.25, NEW_BOARD_SECONDS = 0.7;

std::vector<Sprite*> lying(int tag) {
    return seeAll<Sprite>([tag](Sprite& it) { return it.getTag() == tag; });
}

/// Ice can't be flipped, so the board must end in the toy that it shows.
bool isFrozen(int kind) {
    const auto ice = lying(ICE), cards = lying(kind);
    if (ice.empty() || cards.empty()) return false;
    for (const std::string toy :
         {"ball", "u_car", "u_duck", "u_feeder", "nipple", "Plane", "ring", "hobbyhorse"}) {
        // One card speaks for its whole kind. If the ice shows "ball_ice.png" and the card
        // "ball.png", this kind must stay and the other one has to be flipped.
        if (shows(*ice.front(), toy + "_ice.png")) return shows(*cards.front(), toy + ".png");
    }
    throw Failure{"the ice holds no known toy"};
}

int kindToFlip() {
    if (isFrozen(CARD_A)) return CARD_B;
    if (isFrozen(CARD_B)) return CARD_A;
    // Without ice either kind will do, so the rarer one saves taps: with one A and three B, the
    // single A is flipped. A tie flips B.
    return lying(CARD_A).size() < lying(CARD_B).size() ? CARD_A : CARD_B;
}

// Places rather than sprites, gathered before the first tap: each flip changes a tag, so asking
// again midway would give a different set.
std::vector<Vec2> placesOf(int tag) {
    std::vector<Vec2> places;
    for (Sprite* card : lying(tag)) places.push_back(middleOf(card));
    return places;
}

void expectBoard(Tour& tour, int number) {
    // The number of the board follows from the score: 60 points mean board 7, which has 4 by 4
    // cells.
    const size_t side = number <= 3 ? 2 : number <= 6 ? 3 : number <= 9 ? 4 : 5;
    const size_t gifts = lying(GIFT).size(), ice = lying(ICE).size();
    tour.expectEqual(lying(CARD_A).size() + lying(CARD_B).size() + gifts + ice, side * side,
                     "the number of cells");
    tour.expect(gifts + ice <= 1 && (side > 2 || !gifts) && (side > 3 || !ice),
                "a gift or ice comes alone, and only on larger boards");
}

/// By the gift if there is one, else card by card.
void solveBoard(Tour& tour, const MiniGamePlayer& player) {
    const int score = player.score();
    expectBoard(tour, score / POINTS + 1);
    // A gift solves the board by a single tap, so its place is then the whole list.
    const auto flips = placesOf(lying(GIFT).empty() ? kindToFlip() : GIFT);
    if (!lying(ICE).empty()) tour.shot("ice");
    // Tapping ice must gain nothing, which the score check before the next flip confirms.
    for (const Vec2 ice : placesOf(ICE)) tour.tap(ice);
    for (const Vec2 card : flips) {
        // The clock runs on between taps and may end the round with the board half done.
        if (player.isOver()) return;
        tour.expectEqual(player.score(), score, "the score before the last flip");
        tour.tap(card);
    }
    tour.wait(NEW_BOARD_SECONDS);
    if (!player.isOver()) tour.expectEqual(player.score(), score + POINTS, "the score");
}

void flipThereAndBack(Tour& tour) {
    const Weak<Sprite> card = lying(CARD_A).front();
    const Vec2 place = middleOf(card);
    tour.press(place);
    tour.shot("a card flips");
    // Comes while the card is still turning and must not count: A becomes B once, and only the tap
    // after the flip has ended brings A back.
    tour.tap(place);
    tour.wait(FLIP_SECONDS);
    tour.expectEqual(card->getTag(), CARD_B, "the kind after a double tap");
    tour.tap(place);
    tour.wait(FLIP_SECONDS);
    tour.expectEqual(card->getTag(), CARD_A, "the kind after another tap");
}

/// The hand is already on another card when the board turns out to be solved.
void solveAndFlipOneMore(Tour& tour, const MiniGamePlayer& player) {
    const Vec2 oneMore = placesOf(CARD_B).front();
    // Turns the whole board into B. The extra tap then meets a board that is already solved, and
    // must neither undo the points nor add to them.
    for (const Vec2 card : placesOf(CARD_A)) tour.tap(card);
    tour.tap(oneMore);
    tour.wait(NEW_BOARD_SECONDS);
    tour.expectEqual(player.score(), POINTS, "the score for one board");
}

void playCards(Tour& tour) {
    MiniGamePlayer player(tour, MiniGameLayer::CARDS);
    player.start();
    player.passTips();
    solveBoard(tour, player);
    player.restart();
    player.passTips();

    tour.step("flip there and back");
    flipThereAndBack(tour);
    solveAndFlipOneMore(tour, player);
    player.pauseAndResume();
    player.playUntilTimeIsUp([&] {
        const int board = player.score() / POINTS + 1;
        // Names boards 4, 7 and 10, the first of each new size, then 13 and 16.
        if (board % 3 == 1 && board < 17) tour.step("solve board " + std::to_string(board));
        solveBoard(tour, player);
    });
    const int score = player.score();
    // A board solved just before the end must not score late.
    tour.wait(NEW_BOARD_SECONDS);
    tour.expectEqual(player.score(), score, "the score after the end");
    tour.expect(player.collectGems() >= 1, "the round earns a gem");

    player.start();
    player.passTips();
    player.exit();
}

const Listed listed({.name = "cards",
                     .summary = "Solves boards of every size until the clock runs out",
                     .script = playCards});

}  // namespace
}  // namespace playtest
