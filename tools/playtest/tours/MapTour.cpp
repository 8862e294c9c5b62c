/*
 * Takes the map through one long story on a shared save: the intro, the first drives, refused and
 * successful purchases, a quit in mid-celebration, the way to the last level and back, damaged
 * saved values and the mini-games. The steps share the saved balances, the unlocked level and the
 * car's place, so several of them build on what an earlier one left. The checks compare what is
 * saved with what is drawn, and also follow the car's position, its sprite names and the list of
 * played sounds.
 */
#include <algorithm>

#include "Classes/DataHelper.h"
#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "Classes/libs/qob_extends/WzPopups.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/scenes/ShopScene.h"
#include "Classes/scenes/StoryScene.h"
#include "Classes/scenes/map/MapCar.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Armature.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/ImageView.h"
#include "tools/playtest/core/Tour.h"
#include "tools/playtest/tours/Home.h"
#include "tools/playtest/tours/MapPlayer.h"

namespace playtest {
namespace {

using namespace namespaceWz;

// Counts from 0, so there are six levels.
constexpr int LAST_LEVEL = 5;
constexpr char CAR_SOUND[] = "Sounds/Public/map_car.mp3";

// Comes out null while no such skeleton is on screen, which lets a wait use it as its condition.
Armature* skeleton(const std::string& name) {
    return see<Armature>([&](Armature& found) { return found.getSkeletonName() == name; });
}

/// The first locked level's card, also at its largest, is either wholly below the balances or
/// wholly out of view.
/// What a part of the bubble covers when the bubble's pulse has swollen it the most.
Rect swollenBox(const Node* part) {
    constexpr float LARGEST = 1.5f;
    const Node* bubble = part->getParent();
    // The bubble's own origin in the world is the fixed point of the pulse, so the box grows away
    // from it.
    const Vec2 root = bubble->getParent()->convertToWorldSpace(bubble->getPosition());
    const Rect box = part->getWorldBox();
    // The box is measured at the bubble's present scale, so only the remaining growth is applied.
    // At a scale of 1.2 it is 1.5 / 1.2 = 1.25, and an edge 80 above the origin goes to 100. The
    // part has to be a direct child of the bubble.
    const float growth = LARGEST / bubble->getScale();
    return {root + (box.origin - root) * growth, box.size * growth};
}

void expectCardClearOfTheBar(Tour& tour) {
    const Node* card = see("box_abs");
    tour.expect(card, "there is a card");
    const Rect box = card->getWorldBox();
    const float barBottom = see("gem_add")->getWorldBox().minY();
    tour.expect(swollenBox(card).maxY() <= barBottom || box.minY() >= barBottom,
                "the card stays clear of the balances");
}

/// The arrow that invites to buy stands 100 above the bubble's foot, and all the way along its bob
/// it covers neither the padlock nor the card.
void expectTipsArrowBesideTheBubble(Tour& tour) {
    constexpr float RAISE = 100, BOB = 30;
    const Node* arrow = see("tips_arrow");
    tour.expect(arrow, "an arrow invites to buy");
    const Node* bubble = see("btn_unlock")->getParent();
    tour.expectEqual(arrow->getPosition().y - bubble->getPosition().y, RAISE,
                     "the arrow's height above the bubble");
    const Rect shown = arrow->getWorldBox();
    // The arrow may be caught at any point of its sideways bob, so its box is widened by the full
    // bob on both sides: an arrow 60 wide is tested as 120.
    const Rect reach{shown.origin - Vec2(BOB, 0), {shown.size.width + 2 * BOB, shown.size.height}};
    for (const char* part : {"btn_unlock", "box_abs", "pic", "title"}) {
        tour.expect(!reach.intersects(swollenBox(see(part))),
                    format("the arrow stays clear of the bubble's \"%s\"", part));
    }
}

// Checks the saved balances and the texts apart, since either could change without the other. The
// texts have to be on screen.
void expectBalances(Tour& tour, int gems, int coins) {
    tour.expectEqual(saved::gems(), gems, "the gem balance");
    tour.expectEqual(saved::coins(), coins, "the coin balance");
    tour.expectEqual(readText(tour, "text_gem"), std::to_string(gems), "the gems shown");
    tour.expectEqual(readText(tour, "text_coin"), std::to_string(coins), "the coins shown");
}

// The balances are written before the map starts, so that it comes up with them.
void startWith(Tour& tour, int gems, int coins) {
    setEncIntDefault(saved::GEMS, gems);
    setEncIntDefault(saved::COINS, coins);
    startAtMap(tour);
}

void watchTheIntro(Tour& tour) {
    tour.launch();
    tour.tapButton("btn_play");
    tour.waitUntil("the town", [] { return see<TileMap>(); });
    tour.step("the intro");
    tour.expect(isOnScreen(levelButton(LAST_LEVEL)) && !isOnScreen(levelButton(0)),
                "the intro begins at the top");

    // Emptied just before the taps, so that any sound in the list afterwards must have come during
    // the intro.
    tour.game().sounds.clear();
    tour.tap(middleOf(see("coin_add")));
    tour.tap(middleOf(skeleton("Animation_MiniIcon")));
    // The taps are made while the view is still travelling down from the last level; the second
    // and then the first level's button coming on screen mark how far it has got.
    tour.waitUntil("the fountain", [] { return isOnScreen(levelButton(1)); });
    tour.shot("half way");
    tour.waitUntil("the first level", [] { return isOnScreen(levelButton(0)); });
    tour.tap(middleOf(levelButton(0)));
    tour.expect(tour.game().sounds.empty(), "nothing can be pressed during the intro");

    tour.waitUntil("the banner", [&] { return tour.game().platform().bannerShown; });
    tour.step("the first visit");
    tour.expect(isOnScreen(see<MapCar>()) && isOnScreen(see("hint_arrow")),
                "the car and the hint are in view");
    tour.expect(!see("tips_arrow") && !see("icon_album"), "there is nothing to buy or to look at");
    expectCardClearOfTheBar(tour);
}

/// Answers the car's views in the order of their showing, as "1_4 1_3".
std::string watchTheDrive(Tour& tour, int level) {
    constexpr float SPEED = 350, STEP = 1.0f / 60;
    bringIntoView(tour, level);
    tour.tap(levelButton(level));
    tour.expect(!see<Widget>("btn_home")->isUsable(), "the buttons rest during the drive");

    std::string views;
    float topSpeed = 0;
    Vec2 last = see<MapCar>()->getPosition();
    // Kept now, because the button is gone with the map by the time that the distance is checked.
    const Vec2 goal = levelButton(level)->getPosition();
    tour.waitUntil("the story", [&] {
        MapCar* car = see<MapCar>();
        // The car disappears with the map, so from then on only the story is waited for.
        if (!car) return see<StoryScene>() != nullptr;
        // The exchange hands back the former position and stores the new one, which gives the
        // distance of one frame. At 350 a second and 60 frames a second that is about 5.8.
        const float moved = std::exchange(last, car->getPosition()).distanceTo(car->getPosition());
        topSpeed = std::max(topSpeed, moved / STEP);
        if (moved > 0) tour.expect(isOnScreen(car), "the view follows the car");
        // Characters 4 to 6 of the frame's name are the view, such as "1_4".
        const std::string view = car->getSpriteFrame()->getName().substr(4, 3);
        // Only a change of view is added, and only while the car moves. The frames 1_4, 1_4, 1_3,
        // 1_4 give "1_4 1_3 1_4", so a view that comes back is listed again.
        if (moved > 0 && !views.ends_with(view)) {
            views += (views.empty() ? "" : " ") + view;
            tour.shot("view " + view);
        }
        return false;
    });
    // The top speed is compared and not the average, so a slower start or stop does not count.
    tour.expect(std::abs(topSpeed - SPEED) < 5, format("the car drives at %.0f", SPEED));
    tour.expect(last.distanceTo(goal) < 170, "the car stops beside the level");
    tour.expectEqual(tour.game().sounds.back(),
                     format("Sounds/Level%d/3821V%d.mp3", level + 1, level + 1), "the story told");
    return views;
}

void driveToTheFirstLevel(Tour& tour) {
    tour.step("a locked level");
    bringIntoView(tour, 2);
    tour.tap(levelButton(2));
    // Relies on the list that the intro emptied and left empty, so this step has to come straight
    // after it.
    tour.expect(tour.game().sounds.empty(), "a locked level does not answer");

    tour.step("drive to the first level");
    tour.expectEqual(watchTheDrive(tour, 0), "1_4 1_3", "the car's views");

    startAtMap(tour);
    tour.step("the same level again");
    tour.expect(!see("hint_arrow"), "the hint is for the first visit");
    driveToLevel(tour, 0);
    tour.expectEqual(std::ranges::count(tour.game().sounds, CAR_SOUND), 1, "the number of drives");
}

/// The story's pictures are read while the map still shows.
void tapWhileTheStoryLoads(Tour& tour) {
    startAtMap(tour);
    tour.step("taps while the story loads");
    bringIntoView(tour, 0);
    std::vector<Vec2> taps{middleOf(levelButton(0)), middleOf(skeleton("Animation_MiniIcon"))};
    // The bubble is pressed only if it shows beside the first level; otherwise its middle would be
    // a point off the screen.
    if (isOnScreen(see("btn_unlock"))) taps.push_back(middleOf(see("btn_unlock")));
    taps.push_back(middleOf(levelButton(0)));
    tour.jab(taps);
    tour.waitUntil("the story", [] { return see<StoryScene>(); });
    tour.waitForTransition();
    // A press that got through as well would have opened the mini-games or left a second scene on
    // the stack.
    tour.expect(!see<MiniGamesScene>() && Director::get().countScenes() == 1,
                "the story alone follows the map");
}

void expectQuestion(Tour& tour, const char* shown, const char* hidden) {
    tour.expect(see<WzPopups>() && see(shown) && !see(hidden), format("it asks %s", shown));
    tour.shot(shown);
}

/// The second level costs 5 gems and 100 coins.
void tryWithTooLittle(Tour& tour) {
    // Both pairs are one coin short. 19 gems would cover the level's 5, but are one short of the
    // 20 that an exchange takes, so the bubble leads to the mini-games without a question, and
    // nothing is spent.
    for (const auto& [gems, coins] : {std::pair{4, 99}, {19, 99}}) {
        startWith(tour, gems, coins);
        tour.step(format("%d gems and too few coins", gems));
        pressLockBubble(tour, 1);
        lookIntoMiniGames(tour);
        expectBalances(tour, gems, coins);
    }

    // Now the coins suffice and one gem is missing, which brings up the question. "No" leads back
    // to the map, and "yes" to the mini-games.
    startWith(tour, 4, 100);
    tour.step("too few gems");
    tour.expect(!see("tips_arrow"), "no arrow invites to buy");
    pressLockBubble(tour, 1);
    expectQuestion(tour, "text_1", "text_2");
    tour.tapButton("btn_no");
    tour.expect(!see<WzPopups>() && Director::get().countScenes() == 1, "the map is back");
    pressLockBubble(tour, 1);
    tour.tapButton("btn_yes");
    lookIntoMiniGames(tour);
    expectBalances(tour, 4, 100);

    // The coins are one short again, but 20 gems can be exchanged, so the other question comes up
    // and "yes" opens the shop. Nothing may be unlocked by it.
    startWith(tour, 20, 99);
    tour.step("just enough gems to exchange");
    pressLockBubble(tour, 1);
    expectQuestion(tour, "text_2", "text_1");
    tour.tapButton("btn_yes");
    tour.expect(see<ShopScene>(), "the shop opens");
    tour.expectEqual(saved::getInt(saved::UNLOCKED_LEVEL), 0, "the unlocked level");
}

void exchangeAndUnlock(Tour& tour) {
    // The exchange turns 20 gems into 100 coins, which leaves 5 and 100: the second level's exact
    // price.
    startWith(tour, 25, 0);
    tour.step("exchange for exactly the price");
    tour.tapButton("coin_add");
    tour.tapButton("btn_20");
    tour.wait(0.25);
    tour.shot("the coin flies");
    expectBalances(tour, 5, 100);
    expectTipsArrowBesideTheBubble(tour);

    tour.step("the celebration");
    pressLockBubble(tour, 1);
    // A second press during the celebration must change nothing. The price is already gone from
    // both balances here, before the fireworks start.
    tour.tap(middleOf(see("btn_unlock")));
    expectBalances(tour, 0, 0);
    tour.shot("the padlock");
    tour.waitUntil("the fireworks", [] { return see<WzFireworks>(); });
    tour.wait(0.5);
    tour.shot("fireworks");
    tour.wait(1.5);
    tour.shot("banner");
    tour.waitUntil("the glow", [] { return skeleton("Animation_mapbtn"); });
    tour.wait(0.4);
    tour.step("the opened level");
    tour.expect(see("hint_arrow") && !see("tips_arrow"), "one arrow points at the new level");
    expectCardClearOfTheBar(tour);
    tour.expectEqual(watchTheDrive(tour, 1), "1_3 1_4", "the car's views");
}

void quitDuringTheCelebration(Tour& tour) {
    // The third level costs 10 gems and 150 coins, so 40 and 900 become 30 and 750. It is the
    // first locked one only because the second was bought before.
    startWith(tour, 40, 900);
    tour.step("quit during the celebration");
    pressLockBubble(tour, 2);
    // Comes right after the press, so the payment and the opened level survive only if both were
    // saved before the celebration ended.
    tour.restart();
    startAtMap(tour);
    expectBalances(tour, 30, 750);
    tour.expectEqual(levelButton(2)->getTag(), 2, "the level that was paid for");
}

// Spends the 30 gems and 750 coins that the step before left, which are exactly the price of the
// last three levels together.
void unlockTheRest(Tour& tour) {
    for (int level = 3; level <= LAST_LEVEL; ++level) {
        bringIntoView(tour, level);
        tour.step(format("unlock level %d", level + 1));
        tour.expectEqual(see<ImageView>("pic")->getPictureName(), format("pic_%d.png", level + 1),
                         "the bubble's picture");
        expectTipsArrowBesideTheBubble(tour);
        const bool isArrowLeft = middleOf(see("tips_arrow")).x < middleOf(see("pic")).x;
        // The arrow changes sides from level to level: left for 3 and 5, right for 4.
        tour.expectEqual(isArrowLeft, level % 2 == 1, "whether the arrow is on the left");
        unlockLevel(tour, level);
    }
    expectBalances(tour, 0, 0);
    tour.expect(!see("btn_unlock") && !see("tips_arrow"), "nothing is left to unlock");
}

void driveUpAndDown(Tour& tour) {
    tour.step("drive to the top");
    // Needs every level open. The car sets out from the second level, where the last finished
    // drive ended.
    tour.expectEqual(watchTheDrive(tour, LAST_LEVEL), "1_4 1_3 1_4 1_3 1_4", "the car's views");
    // After a restart the car's place can only come from the saved data.
    tour.restart();
    startAtMap(tour);
    tour.step("drive back down");
    tour.expect(isOnScreen(see<MapCar>()) && isOnScreen(levelButton(LAST_LEVEL)),
                "the car stands where it was left");
    // The views on the way down begin with 2, those on the way up with 1.
    tour.expectEqual(watchTheDrive(tour, 2), "2_3 2_4 2_3 2_4", "the car's views");
}

void startFromDamagedData(Tour& tour) {
    // One value lies below the range of levels and the other above it. The first leaves the second
    // level locked, with a tag of -1 and a bubble for sale; the other counts as everything open,
    // so no bubble is left. Either way the car starts as on the first visit, and shows the same
    // views.
    for (const int damaged : {-7, 1000}) {
        DataHelper::getInstance()->setInt(saved::CAR_WAY_POINT, damaged);
        setEncIntDefault(saved::UNLOCKED_LEVEL, damaged);
        startAtMap(tour);
        tour.step(format("a saved way point and level of %d", damaged));
        tour.expectEqual(levelButton(1)->getTag(), damaged < 0 ? -1 : 1, "the second level's tag");
        tour.expectEqual(see("btn_unlock") != nullptr, damaged < 0, "whether there is a bubble");
        tour.expectEqual(watchTheDrive(tour, 0), "1_4 1_3", "the car's views");
    }
}

void visitTheMiniGames(Tour& tour) {
    startAtMap(tour);
    tour.step("both ways to the mini-games");
    // The press begins on the icon and slides off to the middle of the screen, and still has to
    // open the mini-games.
    tour.drag(middleOf(skeleton("Animation_MiniIcon")), VisibleRect::center());
    lookIntoMiniGames(tour);
    tour.tapButton("gem_add");
    lookIntoMiniGames(tour);
    // After the return, the map has to have reported itself again and its music has to be the last
    // sound started.
    tour.expectEqual(tour.game().platform().screens.back(), "wardel1.0_map", "the screen reported");
    tour.expectEqual(tour.game().sounds.back(), "Sounds/Public/Happy Summer.mp3", "the music");
}

// The order matters: the second level is bought before the third, the rest are paid from what the
// quit left, and the long drives need them all open. The damaged values overwrite that progress,
// so they come after the drives.
void tourTheMap(Tour& tour) {
    watchTheIntro(tour);
    driveToTheFirstLevel(tour);
    tapWhileTheStoryLoads(tour);
    tryWithTooLittle(tour);
    exchangeAndUnlock(tour);
    quitDuringTheCelebration(tour);
    unlockTheRest(tour);
    driveUpAndDown(tour);
    startFromDamagedData(tour);
    visitTheMiniGames(tour);
}

const Listed listed({.name = "map",
                     .summary = "The intro, driving both ways, and every way to unlock a level",
                     .script = tourTheMap});

}  // namespace
}  // namespace playtest
