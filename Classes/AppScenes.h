#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

/// The application delegate's calls up to the scenes.
namespace appScenes {

/// The node name of every loading cover, with or without advertising.
inline constexpr char COVER_NAME[] = "__SplashScreen__";
inline constexpr char LOADING_PICTURE[] = "ui_loading.jpg";

engine::Scene* createFirstScene();
/// Starts reading the first scene's pictures in the background, while the window opens.
void prefetchFirstScene();
/// Whether an advertising cover is up, in any scene.
bool hasAdvertisingCover();
/// A cover that waits for an interstitial and nothing else; null when it can't be made.
engine::Node* createAdvertisingCover();

}  // namespace appScenes
