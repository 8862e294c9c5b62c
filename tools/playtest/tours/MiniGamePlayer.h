#pragma once

#include <string>

#include "Classes/minigames/MiniGameLayer.h"
#include "tools/playtest/core/Tour.h"

namespace playtest {

/// Plays and checks all that the mini-games share. A game's own tour plays the round itself:
///
///     MiniGamePlayer player(tour, MiniGameLayer::FROG);
///     player.start();
///     player.passTips();
///     while (!player.isOver()) hop(tour);
///     player.collectGems();
class MiniGamePlayer {
public:
    MiniGamePlayer(Tour& tour, MiniGameLayer::Index game) : _tour(tour), _game(game) {}

    /// Waits until the chooser is uncovered.
    static void waitForChooser(Tour& tour);

    // Each of these three ends at the game's tips.

    /// Presses the game's button on the chooser that is on screen.
    void choose();
    /// From anywhere: by way of a new chooser, or directly if the chooser does not offer the game.
    void start();
    /// Pauses and restarts: the same game begins again, and nothing is paid.
    void restart();

    /// Hears the tip, taps and sits through the countdown. It ends in the round's first step.
    void passTips();
    /// Pauses, sees the clock and the score stand still, and resumes. `whilePaused` may check more.
    void pauseAndResume(const std::function<void()>& whilePaused = {});
    /// Pauses and leaves for the chooser: nothing is paid.
    void exit();
    /// Repeats the move until the round is over, which must be by the clock.
    void playUntilTimeIsUp(const std::function<void()>& move) const;
    /// Waits for the finish popup and checks it and the saved data against the HUD's score; then
    /// leaves for the chooser and watches it count up. Answers the gems earned.
    int collectGems();

    /// What the HUD shows.
    int score() const;
    int secondsLeft() const;
    /// Whether the round has ended; its finish popup may be yet to come.
    bool isOver() const;
    /// How often "MiniGames/Sounds/`sound`.mp3" has been played since the launch.
    long timesHeard(const std::string& sound) const;

private:
    void waitForTips();
    /// Ends when the popup has dropped in. Answers the seconds that were left as it opened.
    int pause();
    void expectNothingSaved();
    void watchCountUp(int gems);
    int bestScore() const;

    Tour& _tour;
    MiniGameLayer::Index _game;
    int _gemsBefore = 0;
    int _bestBefore = 0;
};

}  // namespace playtest
