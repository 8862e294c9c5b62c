/*
 * Plays the whole game twice in one run. The first pass earns gems in the mini games, pays for
 * levels and tools, and plays the levels in order; after a restart, the second plays them in
 * another order and must cost nothing. `gemsLeft`, worked out before the first purchase, is what
 * the balance is held against from then on. Each level runs under a `PictureWatch`, which looks at
 * the screen between the steps of the level's own script.
 */
#include "tools/playtest/tours/Campaign.h"

#include <array>

#include "Classes/SavedData.h"
#include "Classes/scenes/AlbumScene.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "tools/playtest/tours/Flying.h"
#include "tools/playtest/tours/Home.h"
#include "tools/playtest/tours/JumpingTours.h"
#include "tools/playtest/tours/Level1Tour.h"
#include "tools/playtest/tours/Level2Tour.h"
#include "tools/playtest/tours/Level3Tour.h"
#include "tools/playtest/tours/Level4Tour.h"
#include "tools/playtest/tours/Level5Tour.h"
#include "tools/playtest/tours/Level6Tour.h"
#include "tools/playtest/tours/LevelPlayer.h"
#include "tools/playtest/tours/MapPlayer.h"
#include "tools/playtest/tours/MiniGamePlayer.h"
#include "tools/playtest/tours/MoleTour.h"
#include "tools/playtest/tours/SortingTour.h"

namespace playtest {
namespace {

constexpr int LEVEL_COUNT = CustomLevelLayer::LEVEL_COUNT;
constexpr int FIRST_GEMS = 40;
/// Five levels and five tools.
constexpr int GEMS_FOR_EVERYTHING = 45 + 25;
// Counted from 0. Every level comes once, and none directly after the one it followed in the first
// pass.
constexpr std::array SECOND_ORDER{4, 2, 5, 0, 3, 1};

const std::array<Script, LEVEL_COUNT> LEVELS{
    playLevel1,
    playLevel2,
    [](Tour& tour) { playLevel3(tour); },
    [](Tour& tour) { playLevel4(tour); },
    [](Tour& tour) { playLevel5(tour); },
    playLevel6,
};

/// Levels use the same frame names for different pictures. While this lives, a picture from another
/// level's folder fails the tour.
class PictureWatch {
public:
    PictureWatch(Tour& tour, int level)
        : _tour(tour), _folder(format("Levels/Level%d/", level + 1)) {
        // The hook keeps `this`, hence no copies and the reset in the destructor. There is one
        // hook per game, so a second watch would replace the first.
        tour.game().afterStep = [this] { look(); };
    }
    PictureWatch(const PictureWatch&) = delete;
    PictureWatch& operator=(const PictureWatch&) = delete;
    ~PictureWatch() { _tour.game().afterStep = nullptr; }

    bool sawOwnPictures() const { return _sawOwn; }

private:
    void look() {
        constexpr int STEPS_BETWEEN_LOOKS = 6;
        // Looks at every sixth step to save time, so a wrong picture that shows for less may slip
        // through.
        if (Clock::steps() % STEPS_BETWEEN_LOOKS != 0) return;
        for (const Sprite* sprite : seeAll<Sprite>()) {
            if (!sprite->getTexture()) continue;
            const std::string& file = sprite->getTexture()->getName();
            // Pictures from outside the level folders count neither way. For `level` 1 the folder
            // is "Levels/Level2/", and the closing slash keeps a longer number from matching.
            if (!file.starts_with("Levels/Level")) continue;
            _tour.expect(file.starts_with(_folder), "nothing of " + file + " shows in " + _folder);
            _sawOwn = true;
        }
    }

    Tour& _tour;
    std::string _folder;
    bool _sawOwn = false;
};

void earnGems(Tour& tour) {
    using Round = void (*)(Tour&, const MiniGamePlayer&);
    const std::pair<MiniGameLayer::Index, Round> games[] = {
        {MiniGameLayer::FROG, hopUntilTimeIsUp},
        {MiniGameLayer::SORTING, sortToys},
        {MiniGameLayer::MOLE, bopAnimals},
    };
    tour.step("go and earn gems");
    tour.tapButton("gem_add");
    for (const auto& [game, playRound] : games) {
        MiniGamePlayer player(tour, game);
        player.choose();
        player.passTips();
        playRound(tour, player);
        tour.expect(player.collectGems() > 0, "the round earns gems");
    }
    // The start gives 40 gems and everything costs 70, so the rounds must bring at least 30. One
    // flight is made even if the balance already suffices.
    do {
        tour.expect(earnGemsByFlying(tour) > 0, "the flight earns gems");
    } while (saved::gems() < GEMS_FOR_EVERYTHING);
    lookIntoMiniGames(tour);
}

void playLevel(Tour& tour, int level) {
    tour.step(format("drive to level %d", level + 1));
    driveToLevel(tour, level);
    // Begins before the level's scene is awaited, so pictures left over from the level before are
    // caught too, and lasts until the map's buttons are back.
    const PictureWatch watch(tour, level);
    LevelPlayer(tour).waitForScene(0);
    LEVELS[level](tour);
    tour.expect(watch.sawOwnPictures(), "the level shows its own pictures");
    waitForMapButtons(tour);
}

void lookAtAlbum(Tour& tour, int photos) {
    tour.tapButton("icon_album");
    tour.waitUntil("the album", [] { return see<AlbumScene>(); });
    tour.waitForTransition();
    tour.step("look at the album");
    tour.expectEqual(readText(tour, "text_page"), format("1/%d", photos), "the page");
    tour.tapButton("btn_back");
    tour.waitUntil("the map", [] { return !see<AlbumScene>(); });
    tour.waitForTransition();
}

int countBoughtFruits() {
    constexpr int FRUITS = 10;
    int count = 0;
    // A mark counts as 0 or 1, for the keys `l6_fruit_1` to `l6_fruit_10`.
    for (int fruit = 1; fruit <= FRUITS; ++fruit)
        count += saved::isMarked(format("l6_fruit_%d", fruit));
    return count;
}

// Compares the texts on the screen, not the saved numbers, so a label that was not refreshed
// fails.
void expectBalancesShown(Tour& tour, int coins, int gems) {
    tour.expectEqual(readText(tour, "text_coin"), std::to_string(coins), "the coins shown");
    tour.expectEqual(readText(tour, "text_gem"), std::to_string(gems), "the gems shown");
}

const Listed listed({.name = "campaign",
                     .summary = "The whole game from its first start, and again in another order",
                     .script = playCampaign});

}  // namespace

void playCampaign(Tour& tour) {
    tour.launch();
    playStartPage(tour);
    expectBalancesShown(tour, 0, FIRST_GEMS);
    earnGems(tour);

    // With 83 gems, for example, 70 are to be spent and 13 must remain. It can't be negative, as
    // `earnGems` goes on until there are 70.
    const int gemsLeft = saved::gems() - GEMS_FOR_EVERYTHING;
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        // The first level is open from the start, which leaves five to pay for.
        if (level > 0) unlockLevel(tour, level);
        playLevel(tour, level);
    }
    tour.expectEqual(saved::gems(), gemsLeft, "what every level and tool have left of the gems");
    lookAtAlbum(tour, 1);

    tour.step("restart");
    // Read before the restart, so that the balance shown afterwards is compared with what was
    // there before it.
    const int coins = saved::coins();
    tour.restart();
    playStartPage(tour);
    expectBalancesShown(tour, coins, gemsLeft);
    tour.expectEqual(countBoughtFruits(), 1, "the number of bought fruits that are kept");
    // Game indices run from 0, and `MOLE` is the last one looked at.
    for (int game = 0; game <= MiniGameLayer::MOLE; ++game) {
        tour.expect(saved::getInt(saved::bestScoreKey(game)) > 0, "each best score is kept");
    }
    lookAtAlbum(tour, 1);

    for (const int level : SECOND_ORDER) playLevel(tour, level);
    tour.expectEqual(saved::gems(), gemsLeft, "the gem balance, as nothing is paid for twice");
    // One photo was there after the first pass and after the restart; the second pass adds
    // another.
    lookAtAlbum(tour, 2);
}

}  // namespace playtest
