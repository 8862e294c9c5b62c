/*
 * Gives the shared effects one constant per path, so that callers such as `inject` needn't spell
 * it out. As `inline constexpr` arrays they may be included by many sources. The folder in a path
 * tells where the file lies, not which level may play it.
 */
#pragma once

/// The effects that several treatments play, named for what is heard.
namespace sounds {

inline constexpr char BANDAGE[] = "Sounds/Level2/bandage.mp3";
inline constexpr char CLICK[] = "Sounds/Level2/Finger Breaking.mp3";
inline constexpr char CLINK[] = "Sounds/Level1/Large Metal Clippers.mp3";
inline constexpr char CREAM[] = "Sounds/Level2/blood squirt wet.mp3";
inline constexpr char LAMP[] = "Sounds/Level2/light.mp3";
inline constexpr char OUCH[] = "Sounds/Public/hurt.mp3";
inline constexpr char PLACE[] = "Sounds/Level1/place.mp3";
inline constexpr char POP[] = "Sounds/Level2/plunger-pop-1.mp3";
inline constexpr char SQUIRT[] = "Sounds/Level1/Blood Squirt.mp3";
inline constexpr char STRONG_SQUIRT[] = "Sounds/Level1/blood squirt - hard.mp3";
inline constexpr char SWAB[] = "Sounds/Level2/swab.mp3";
inline constexpr char ZING[] = "Sounds/Level2/Magic zing.mp3";

}  // namespace sounds
