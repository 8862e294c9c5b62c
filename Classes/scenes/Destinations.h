#pragma once

/// The places that several of these scenes lead to.
namespace destinations {

inline constexpr float FADE_SECONDS = 1.0f;

/// Replaces the running scene with a new map behind its advertising cover.
void fadeToMap();
/// Lays the mini-game chooser over the running scene.
void pushMiniGames();

}  // namespace destinations
