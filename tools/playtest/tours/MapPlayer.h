#pragma once

namespace engine {
class Node;
}

/// Playing the map that is on screen, once it takes input. Levels count from 0.
namespace playtest {

class Tour;

engine::Node* levelButton(int level);
/// The last level that the map shows open, whatever the saved data says; -1 while it shows none.
int lastOpenLevel();
/// Drags the map until the level's button is clear of the screen's edges.
void bringIntoView(Tour& tour, int level);
/// Taps the level's button, and waits until the car has got there and the story begins.
void driveToLevel(Tour& tour, int level);
/// Presses the bubble on the first locked level. What follows depends on the balances.
void pressLockBubble(Tour& tour, int level);
/// The same with enough to pay; waits for the end of the celebration.
void unlockLevel(Tour& tour, int level);

}  // namespace playtest
