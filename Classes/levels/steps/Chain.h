#pragma once

#include <functional>
#include <string>

#include "Classes/framework/CustomLevelLayer.h"
#include "engine/scene/Scene.h"

// A level is a chain of scenes. The first, its root, stays in the running scene while the others
// are stacked on it, and ends the level when the last one tells it to.
namespace steps {

inline constexpr char ALL_GAME_END[] = "ALL_GAME_END";

/// For a root's `onEnter`: names the screen for analytics, and listens for the level's end.
void openLevel(CustomLevelLayer& root, const std::string& screenName,
               std::function<void(const Value&)> allGameEnd);
/// For its `onExit`.
void closeLevel(CustomLevelLayer& root);

/// Clears the scene's tray, and stacks `Next::create(arguments...)` on it.
template <class Next, class... Arguments>
void handOver(CustomLevelLayer& scene, Arguments... arguments) {
    scene.clearTool();
    scene.getScene()->addChild(Next::create(arguments...));
}

/// For the last scene's `skip`.
void announceLevelEnd(CustomLevelLayer& last, float delay);

/// Reads the fireworks and what the level's first scene shows again in the background, should they
/// have made room, a moment before `celebrate` shows them.
void prepareCelebration(CustomLevelLayer& last);
/// The finish event, fireworks and a fanfare, while the patient plays that movement once.
void celebrate(CustomLevelLayer& root, Armature* patient, const std::string& movement);
/// The exit event, a celebration if no scene was skipped, and two seconds later the map.
void endLevel(CustomLevelLayer& root, bool allFinished, Armature* patient,
              const std::string& movement);

}  // namespace steps
