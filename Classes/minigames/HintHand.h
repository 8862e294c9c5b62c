#pragma once

#include "Classes/Engine.h"

/// A hand that shows a game's first move over and over. Its fingertip is at its position. Both
/// answer null when the picture is missing.
namespace hintHand {

inline constexpr char NAME[] = "hint_hand";

Node* tapping(Vec2 point);
Node* swiping(Vec2 from, Vec2 way);

}  // namespace hintHand
