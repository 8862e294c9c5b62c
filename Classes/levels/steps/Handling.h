#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"

// How a step begins and ends, and the small things that it shows in between.
namespace steps {

/// Where a step's pictures and skeletons lie in the tools layer, unless they belong beneath it.
inline constexpr int IN_USE_Z = 200;

/// Takes the tool from the finger and hides it, together with its arrows and its loop sound.
void takeFromHand(CustomLevelLayer& scene, WzTool* tool);
/// Removes that target from the tool, and answers where it was.
Rect useUp(WzTool* tool, const std::string& rect);
/// Both: the usual way to begin.
Rect beginStep(CustomLevelLayer& scene, WzTool* tool, const std::string& rect);
/// Shows the tool again, and lights the next. False while the tool has a target left.
bool finishStep(CustomLevelLayer& scene, WzTool* tool);
/// For the last tool, which stays as it is: the reward popup follows after the delay.
bool finishScene(CustomLevelLayer& scene, WzTool* tool, float delay = 0.5f);

struct Rubbing {
    /// A picture, or a bone's display. What is missing counts as rubbed.
    Node* surface = nullptr;
    /// Added to its opacity with each move: it appears, or below 0 it fades.
    float opacityStep = 0;
    float soundInterval = 1.5f;
    int soundCount = 2;
};
/// One stroke, for `onToolMoveInRect`. True when that was the last, and the next tool is lit.
bool rub(CustomLevelLayer& scene, WzTool* tool, const std::string& rect, const Rubbing& rubbing);

/// A sprite of that frame, yet to be added. Null when the frame is missing.
Sprite* makePicture(const std::string& frame, Vec2 position, Vec2 anchorPoint = anchor::CENTER);
/// The same, in the tools layer.
Sprite* showPicture(CustomLevelLayer& scene, const std::string& frame, Vec2 position,
                    Vec2 anchorPoint = anchor::CENTER, int z = IN_USE_Z);
/// Where a hand that shows a rubbing motion lies: with what is in use, or among the hint arrows,
/// which go when the tool is let go or done.
enum class Among { InUse, Hints };
Sprite* showRubbingHand(CustomLevelLayer& scene, Vec2 position, Among among = Among::InUse);
/// For a tool that is rubbed, beside the arrows that its press shows: an arrow alone says where,
/// and the child holds the tool still there. A hand rubs on each of the tool's targets, over the
/// display of the bone named like the target, or the target's middle without one.
void showRubbingHints(CustomLevelLayer& scene, const WzTool* tool, const Armature* bones);
/// The same, where every target cleans one surface.
void showRubbingHints(CustomLevelLayer& scene, const WzTool* tool, const Node* surface);
/// In front of the HUD.
void showParticles(CustomLevelLayer& scene, const std::string& file, Vec2 position);
/// The stars and the zing of something healed.
void sparkle(CustomLevelLayer& scene, Vec2 position);
/// Lays the picture file of a plaster or paste into the content layer, with a sparkle.
Sprite* layDressing(CustomLevelLayer& scene, const std::string& file, Vec2 position,
                    float scale = 1);

Vec2 worldCenterOf(const Node* node);

}  // namespace steps
