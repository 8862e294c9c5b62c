#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"

// What the three scenes of the drowning rescue share. Their tools are self-contained, and are
// children of the tray's picture.
namespace rescue {

inline constexpr char FOLDER[] = "Levels/Level1";
inline constexpr char HUD[] = "UI/level_common.ExportJson";
inline constexpr char POND_BANK[] = "Levels/Level1/level1_bg.png";
inline constexpr char STAB_SOUND[] = "Sounds/Level1/stab.mp3";
inline constexpr char CLOTH_SOUND[] = "Sounds/Level1/blanket.mp3";
/// In the design area.
inline constexpr Vec2 BODY_PLACE{320, 780};
inline constexpr float SECONDS_BEFORE_REWARD = 0.5f;

/// The movements of the patient's body that are played by their index.
enum BodyMovement { WINCE = 2, WAKE = 3, BE_RUBBED = 4, TOWEL = 5 };

/// The name of that patient's skeleton.
std::string bodyName(int model);
/// The name of that picture's frame in the level's sheet.
std::string frame(const std::string& picture);
/// Where a point of the design area lies in the world.
Vec2 inWorld(Vec2 designPoint);

/// Puts the node into the scene's content layer, at a point of the design area.
template <class Kind>
Kind* place(CustomLevelLayer& scene, Kind* node, Vec2 designPoint, int z) {
    if (!node) return nullptr;
    node->setPosition(inWorld(designPoint));
    scene.addToContentLayer(node, z);
    return node;
}
void setBoneOpacity(Armature* skeleton, const std::string& bone, int opacity);

/// Stands the tray in the middle of the window's lower edge.
void standTray(Sprite* tray, float y);
/// The tray of the first two scenes, in the content layer.
Sprite* addTray(CustomLevelLayer& scene);

// These take a tool or skeleton that is missing, and do nothing with it.

struct ToolLook {
    std::string name;
    /// Pictures, as `frame` takes them: in the tray at first, and in the hand.
    std::string resting;
    std::string inUse;
    /// In the tray.
    Vec2 position;
    int z = 0;
};
/// The tool waits, disabled, for its turn. Null when a picture is missing.
SpaTool* addTool(Sprite* tray, const ToolLook& look);
void showInTray(SpaTool* tool, const std::string& picture);
void showInHand(SpaTool* tool, const std::string& picture);
/// Ends the pulse at the tool's true size: its working end and its resting places are measured so.
void steady(SpaTool* tool);
/// The tool stays as it is, whatever the finger does.
void takeFromHand(SpaTool* tool);
void removeTarget(SpaTool* tool);

}  // namespace rescue
