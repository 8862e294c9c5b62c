/*
 * Plays one mini-game from the chooser or a direct start through its tips, countdown, pauses and
 * finish, and back to the chooser. The score and the clock are read from the texts on screen,
 * while gems and best score are also compared with the saved data. The balances noted when the
 * tips appear are the baseline for the later checks, so a round has to pass through the tips
 * before it is left, restarted or paid out.
 */
#include "tools/playtest/tours/MiniGamePlayer.h"

#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/MiniPauseLayer.h"
#include "Classes/minigames/MiniTipsLayer.h"
#include "Classes/scenes/SplashScreen.h"

namespace playtest {
namespace {

struct Rules {
    int pointsPerGem;
    const char* wordOfTip;
    const char* voice;
};

// The game's index picks the row, so the rows have to stay in the order of the indices.
constexpr Rules RULES[MiniGameLayer::GAME_COUNT] = {
    {15, "fly", "Levels/VoiceOver/57.mp3"},  {75, "lotus leaf", "Levels/VoiceOver/59.mp3"},
    {25, "Sort", "Levels/VoiceOver/58.mp3"}, {15, "bombs", "Levels/VoiceOver/62.mp3"},
    {50, "food", "Levels/VoiceOver/61.mp3"}, {100, "cards", "Levels/VoiceOver/60.mp3"},
};

constexpr int ROUND_SECONDS = 45;

template <class Screen>
const std::string& textOn(const std::string& name) {
    // Searches only inside the given screen, because the game and the finish popup both have a
    // "text_score". A missing screen or text ends in a Failure, not in a null.
    Screen* screen = see<Screen>();
    Text* text = screen ? screen->template findUIChildByName<Text>(name) : nullptr;
    if (!text) throw Failure{"there is no text \"" + name + '"'};
    return text->getText();
}

template <class Screen>
int numberOn(const std::string& name) {
    return std::stoi(textOn<Screen>(name));
}

void waitForButton(Tour& tour, const std::string& name) {
    tour.waitFor<Widget>(name, [&](Widget& it) { return it.getName() == name && it.isUsable(); });
}

}  // namespace

int MiniGamePlayer::score() const {
    return numberOn<MiniGameLayer>("text_score");
}

int MiniGamePlayer::secondsLeft() const {
    const std::string& clock = textOn<MiniGameLayer>("text_timer");
    // The first number ends at the colon, so "1:05" gives 1 * 60 + 5 = 65.
    return std::stoi(clock) * 60 + std::stoi(clock.substr(clock.find(':') + 1));
}

bool MiniGamePlayer::isOver() const {
    auto* game = see<MiniGameLayer>();
    // The game layer may still stand behind the finish popup with its controls disabled, so that
    // counts as over too.
    return !game || !game->getUIRoot()->isEnabled();
}

long MiniGamePlayer::timesHeard(const std::string& sound) const {
    return std::ranges::count(_tour.game().sounds, "MiniGames/Sounds/" + sound + ".mp3");
}

// Time is only looked at between moves, so a move has to let some time pass or the loop does not
// end. The clock is read afterwards, so the game still has to be on screen then.
void MiniGamePlayer::playUntilTimeIsUp(const std::function<void()>& move) const {
    while (!isOver()) move();
    _tour.expectEqual(secondsLeft(), 0, "the clock at the end");
}

int MiniGamePlayer::bestScore() const {
    return saved::getInt(saved::bestScoreKey(_game));
}

void MiniGamePlayer::waitForChooser(Tour& tour) {
    tour.waitUntil("the chooser", [] { return see<MiniGamesScene>() && !see<SplashScreen>(); });
    tour.waitForTransition();
}

void MiniGamePlayer::start() {
    // Games up to MOLE are picked in the chooser, which is opened first if need be; the later ones
    // start directly.
    if (_game <= MiniGameLayer::MOLE) {
        if (!see<MiniGamesScene>()) _tour.startAt(MiniGamesScene::createScene());
        return choose();
    }
    _tour.startAt(MiniGameLayer::createSceneOfAny(_game));
    waitForTips();
}

void MiniGamePlayer::choose() {
    waitForChooser(_tour);
    _tour.wait(0.5);  // For the figures to come out.
    _tour.step("choose the game");
    _tour.tapButton("choose_" + std::to_string(_game + 1));
    waitForTips();
}

void MiniGamePlayer::waitForTips() {
    _tour.waitUntil("the tips", [] { return see<MiniTipsLayer>(); });
    const auto& sounds = _tour.game().sounds;
    // Only sounds from here on count, or the tip of an earlier round would satisfy the wait. A
    // position is kept and not an iterator, since the list grows meanwhile.
    const auto heardBefore = std::ssize(sounds);
    _tour.waitUntil("the game's own spoken tip", [&] {
        return std::count(sounds.begin() + heardBefore, sounds.end(), RULES[_game].voice) > 0;
    });
    _tour.expectEqual(MiniGameLayer::getCurrentGameIndex(), _game, "the game's index");
    _tour.expect(
        textOn<MiniTipsLayer>("text_tips").find(RULES[_game].wordOfTip) != std::string::npos,
        "the tip is this game's");
    // Taken before any play, as the baseline for what the round may add.
    _gemsBefore = saved::gems();
    _bestBefore = bestScore();
}

void MiniGamePlayer::passTips() {
    _tour.step("read the tip");
    _tour.tap(VisibleRect::center());
    _tour.wait(0.3);
    _tour.step("count down");
    _tour.tap(VisibleRect::center());  // Impatience changes nothing.
    _tour.wait(3);
    _tour.shot("ready");
    _tour.wait(1);
    _tour.shot("go");
    // At least 4.3 seconds have passed since the first tap, and the tips still have to be up;
    // within one more they have to be gone.
    _tour.expect(see<MiniTipsLayer>(), "the countdown lasts five seconds");
    _tour.waitUntil(
        "the end of the countdown", [] { return !see<MiniTipsLayer>(); }, 1);
    _tour.expectEqual(secondsLeft(), ROUND_SECONDS, "the clock at the start");
    _tour.expectEqual(score(), 0, "the score at the start");
}

int MiniGamePlayer::pause() {
    _tour.tap(middleOf(_tour.waitFor("btn_pause")));
    _tour.waitUntil(
        "the pause popup", [] { return see<MiniPauseLayer>(); }, 1);
    // Read as soon as the popup is there, before its button can be used, so that a clock still
    // running while it opens is noticed later.
    const int seconds = secondsLeft();
    waitForButton(_tour, "btn_resume");
    return seconds;
}

void MiniGamePlayer::pauseAndResume(const std::function<void()>& whilePaused) {
    const int seconds = pause();
    _tour.step("pause and resume");
    const int points = score();
    // Presses outside the popup's buttons, which must neither resume nor score.
    _tour.tap(VisibleRect::bottom() + Vec2(0, 100));
    _tour.wait(2);
    if (whilePaused) whilePaused();
    _tour.expectEqual(secondsLeft(), seconds, "the clock during a pause");
    _tour.expectEqual(score(), points, "the score during a pause");
    _tour.tapButton("btn_resume");
    _tour.expect(!see<MiniPauseLayer>() && !see<MiniGameLayer>()->isGamePaused(),
                 "the game goes on");
}

void MiniGamePlayer::expectNothingSaved() {
    _tour.expectEqual(saved::gems(), _gemsBefore, "the gem balance");
    _tour.expectEqual(bestScore(), _bestBefore, "the best score");
}

void MiniGamePlayer::restart() {
    pause();
    _tour.step("restart");
    _tour.tapButton("btn_restart");
    _tour.waitUntil("the new game", [] { return see<MiniTipsLayer>(); });
    // Has to come before the wait for the tips, which takes a new baseline and would hide a
    // change.
    expectNothingSaved();
    waitForTips();
}

void MiniGamePlayer::exit() {
    pause();
    _tour.step("exit");
    _tour.tapButton("btn_exit");
    watchCountUp(0);
    expectNothingSaved();
}

int MiniGamePlayer::collectGems() {
    waitForButton(_tour, "btn_ok");
    _tour.step("collect the gems");
    // Whole gems only: at 15 points each, 44 points give 2. The score is read while the game is
    // still there, before the button closes it.
    const int gems = score() / RULES[_game].pointsPerGem;
    const int best = std::max(score(), _bestBefore);
    _tour.expectEqual(seeAll<MiniFinishLayer>().size(), 1u, "the number of finish popups");
    _tour.expectEqual(numberOn<MiniFinishLayer>("text_score"), score(), "the popup's score");
    _tour.expectEqual(numberOn<MiniFinishLayer>("text_highscore"), best, "the popup's best score");
    _tour.expectEqual(numberOn<MiniFinishLayer>("text_number"), gems, "the popup's gems");
    _tour.expectEqual(bestScore(), best, "the saved best score");
    const auto isShown = [](const char* name) { return see(name) && see(name)->isShown(); };
    // With no gem the empty ribbon shows alone; from one gem on, the balloons, stars and prize
    // show in its place.
    _tour.expect(isShown("balloons_1") == (gems > 0) && isShown("ribbon_stars") == (gems > 0) &&
                     isShown("gem_prize") == (gems > 0) &&
                     isShown("ribbon_stars_empty") == (gems == 0),
                 format("the card celebrates %d gems as much as they are worth", gems));
    _tour.shot(format("the card for %d gems", gems));
    _tour.tapButton("btn_ok");
    watchCountUp(gems);
    return gems;
}

// Expects the chooser to start from the old balance and count up singly: from 20 with 2 gems it
// has to show 20, 21 and 22, each within a second of the last.
void MiniGamePlayer::watchCountUp(int gems) {
    const auto shown = [] { return numberOn<MiniGamesScene>("text_gem"); };
    waitForChooser(_tour);
    _tour.expectEqual(shown(), _gemsBefore, "the chooser's gems before it counts");
    _tour.wait(0.25);
    if (gems > 0) _tour.shot("the gem flies");
    for (int counted = 1; counted <= gems; ++counted) {
        _tour.waitUntil(
            "the next gem", [&] { return shown() == _gemsBefore + counted; }, 1);
    }
    // Leaves time for a gem too many to show up before the final comparison; with 0 gems this is
    // the whole check.
    _tour.wait(1);
    _tour.expectEqual(shown(), _gemsBefore + gems, "the chooser's gems");
    _tour.expectEqual(saved::gems(), _gemsBefore + gems, "the gem balance");
}

}  // namespace playtest
