#pragma once

#include <functional>
#include <string>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/libs/qob_extends/WzArmature.h"

// Steps that a tool's skeleton acts out, by itself or tap by tap.
namespace steps {

using namespaceWz::WzArmature;

/// In the tools layer.
WzArmature* showSkeleton(CustomLevelLayer& scene, const std::string& name, Vec2 position);
/// Shows or hides a bone's picture, if there is one.
void showDisplay(Armature* skeleton, const std::string& bone, bool visible);
bool isOnBone(const Armature* skeleton, const std::string& bone, const Touch& touch);

/// Plays the movement once. `then` replaces the movement handler.
void playThen(Armature* skeleton, const std::string& movement, std::function<void()> then);
/// The same, but it waits in its first pose until it is resumed.
void cue(Armature* skeleton, const std::string& movement, std::function<void()> then);
/// Resumes after a moment in which the child sees what has appeared.
void resumeSoon(Armature* skeleton, std::function<void()> onResume = {});

struct Taps {
    /// The bone whose display takes them.
    std::string bone;
    std::function<void()> onTap = {};
    std::function<void(const std::string& event)> onPause = {};
};
/// From now on each frame event pauses the skeleton, and a tap resumes it. While it plays, touches
/// pass it by.
void advanceByTaps(WzArmature* skeleton, const Taps& taps);

struct Injection {
    Vec2 position;
    float scale = 1;
    /// Where the arrow goes that points down at it.
    Vec2 arrow;
    std::function<void()> onReady = {};
    std::function<void()> onTap = {};
    std::function<void()> onDone = {};
};
/// The skeleton "syringe" comes in, is emptied tap by tap and goes; then the step is finished.
/// Without the skeleton it is finished at once.
void inject(CustomLevelLayer& scene, WzTool* tool, const Injection& injection);

}  // namespace steps
