/*
 * Starts a repeating timer when the tips close and stops it at game over; each beat calls the
 * subclass's generateGears.
 */
#include "Classes/minigames/SpawningGame.h"

namespace {

constexpr char GEAR_TIMER[] = "SpawningGame::generateGears";

}  // namespace

void SpawningGame::onTipsLayerClosed(namespaceWz::CoverLayer* tips) {
    MiniGameLayer::onTipsLayerClosed(tips);
    // Keeps a running game from being started again.
    if (!_gameRunning) gameStart();
}

void SpawningGame::gameStart() {
    _gameRunning = true;
    schedule(GEAR_TIMER, _secondsBetweenGears, [this](float) { generateGears(); });
    generateGears();
}

void SpawningGame::gameOver() {
    _gameRunning = false;
    finishGame();
    unschedule(GEAR_TIMER);
}
