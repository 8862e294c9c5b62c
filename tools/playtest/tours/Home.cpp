/*
 * Plays the first start from the intro to the exit question, then starts again to check what was
 * saved. The script walks one path: intro, parents' buttons, mini-games, map, purchases, home,
 * leaving. Its steps depend on their order, because sound counts add up along the way and the gems
 * spent at the map are compared after the restart. The functions outside the unnamed namespace are
 * small moves for other tours, and they return only when the next scene can be used.
 */
#include "tools/playtest/tours/Home.h"

#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/libs/qob_extends/WzPopups.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/scenes/HomeScene.h"
#include "Classes/scenes/MapScene.h"
#include "engine/scene/Director.h"
#include "tools/playtest/core/Tour.h"
#include "tools/playtest/tours/MiniGamePlayer.h"

namespace playtest {
namespace {

using namespaceWz::WzPopups;

constexpr char TUNE[] = "Sounds/StartPage/LATIN SUMMER.mp3";

long timesHeard(Tour& tour, const std::string& sound) {
    return std::ranges::count(tour.game().sounds, sound);
}

// Has to follow the launch at once: its waits add up to 0.9 seconds, and the tap after them must
// still fall within the intro.
void watchTheIntro(Tour& tour) {
    tour.step("the logo drops in");
    tour.expectEqual(saved::gems(), 40, "the first gem balance");
    tour.expectEqual(saved::coins(), 0, "the first coin balance");
    tour.expect(!see("btn_play") && !see("btn_mini"), "the buttons wait for the logo");
    tour.wait(0.6);
    tour.shot("falling");
    tour.wait(0.3);
    tour.tap(middleOf(see("btn_privacy")));
    tour.expect(tour.game().openedPages.empty(), "no button works during the intro");
    tour.waitFor("btn_play");
    tour.expectEqual(timesHeard(tour, "Sounds/StartPage/3821LOGO.mp3"), 1, "the greetings");
    tour.expectEqual(timesHeard(tour, TUNE), 1, "the starts of the tune");
    tour.expect(!see("btn_shop"), "the start page has no shop");
}

void tryTheParentsButtons(Tour& tour) {
    tour.step("the buttons for parents");
    tour.tapButton("btn_privacy");
    tour.tapButton("btn_privacy");
    tour.expectEqual(tour.game().openedPages.size(), 1u, "the pages opened by a double tap");
    tour.wait(0.5);
    tour.tapButton("btn_moregames");
    tour.expectEqual(tour.game().platform().moreGamesPages, 1, "the more-games pages");
    tour.wait(0.5);
}

// Two presses in a row must raise a single question. It is left open, so the caller has to answer
// it with btn_no or btn_yes.
void askToLeave(Tour& tour) {
    tour.pressBack();
    tour.pressBack();
    tour.expectEqual(seeAll<WzPopups>().size(), 1u, "the number of questions");
    tour.expectEqual(readText(tour, "text"), "Are you sure you want to exit the game?",
                     "the question");
    tour.expect(see("pic_exit") && !see("text_1") && !see("text_2"), "it asks nothing else");
}

void tourTheStartPage(Tour& tour) {
    ScriptedPlatform& platform = tour.game().platform();
    tour.launch();
    watchTheIntro(tour);
    tryTheParentsButtons(tour);

    tour.step("the mini-games and back");
    tour.tapButton("btn_mini");
    lookIntoMiniGames(tour);
    tour.expectEqual(platform.screens.back(), "wardel1.0_home", "the screen reported");
    // One start at the launch and one more on the way back from the mini-games.
    tour.expectEqual(timesHeard(tour, TUNE), 2, "the starts of the tune");

    askToLeave(tour);
    tour.step("the exit question");
    tour.tapButton("btn_no");
    tour.expect(!see<WzPopups>() && !Director::get().hasEnded(), "the game goes on");

    tour.step("play, and tap on impatiently");
    tour.tapButton("btn_play");
    // The scene is already on its way out, so these taps must neither press play again nor open
    // the mini-games. The counts of the sound and of the scenes below show it.
    tour.tap(middleOf(see("btn_play")));
    tour.tap(middleOf(see("btn_mini")));
    tour.shot("sparkles");
    waitForMapButtons(tour);
    tour.expectEqual(timesHeard(tour, "Sounds/StartPage/play.mp3"), 1, "the presses of play");
    tour.expectEqual(Director::get().countScenes(), 1u, "the number of scenes");
    tour.expectEqual(readText(tour, "text_gem"), "40", "the gems shown");

    tour.step("spend every gem");
    // The two purchases use up the first 40 gems, 20 each. After the restart the balances must be
    // 0 gems and 200 coins, so each purchase brings 100 coins.
    for (int i = 0; i < 2; ++i) {
        tour.tapButton("coin_add");
        tour.tapButton("btn_20");
    }
    tour.tapButton("btn_home");
    // The scene alone is not enough: the splash must be gone and the play button back before the
    // back key is tried.
    tour.waitUntil("the start page",
                   [] { return see<HomeScene>() && !see("__SplashScreen__") && see("btn_play"); });
    tour.expect(!platform.bannerShown, "the start page has no banner");

    askToLeave(tour);
    tour.tapButton("btn_yes");
    tour.expect(Director::get().hasEnded() && platform.sessionEnded, "the game has ended");

    tour.restart();
    tour.step("the second start gives nothing");
    tour.expectEqual(saved::gems(), 0, "the gem balance");
    tour.expectEqual(saved::coins(), 200, "the coin balance");
    playStartPage(tour);
}

const Listed listed({.name = "start",
                     .summary = "The first start, every button of the start page, and leaving",
                     .script = tourTheStartPage});

}  // namespace

void waitForMapButtons(Tour& tour) {
    // Looks at usability as well as the name, so that a button that is shown but takes no touches
    // yet does not end the wait.
    tour.waitFor<Widget>("the map's buttons", [](Widget& widget) {
        return widget.getName() == "btn_home" && widget.isUsable();
    });
}

void playStartPage(Tour& tour) {
    tour.tapButton("btn_play");
    waitForMapButtons(tour);
}

void startAtMap(Tour& tour) {
    tour.startAt(MapScene::createScene(ADS_TYPE::INTERSTITIAL));
    waitForMapButtons(tour);
}

void lookIntoMiniGames(Tour& tour) {
    MiniGamePlayer::waitForChooser(tour);
    tour.tapButton("btn_back");
    // The chooser has to be gone first; the second wait then covers the change of scenes, so that
    // the caller's next tap meets a settled page.
    tour.waitUntil("the way back", [] { return !see<MiniGamesScene>(); });
    tour.waitForTransition();
}

std::string readText(Tour& tour, const std::string& name) {
    return tour.waitFor<LabelWidget>(name)->getText();
}

}  // namespace playtest
