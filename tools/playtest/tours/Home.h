#pragma once

#include <string>

namespace playtest {

class Tour;

void waitForMapButtons(Tour& tour);
/// Presses the play button of the start page, and waits until the map takes input.
void playStartPage(Tour& tour);
/// Starts at a new map, and waits until it takes input.
void startAtMap(Tour& tour);
/// Waits for the mini-game chooser to be laid over the scene, and comes back from it.
void lookIntoMiniGames(Tour& tour);

/// The text that the topmost widget of that name shows.
std::string readText(Tour& tour, const std::string& name);

}  // namespace playtest
