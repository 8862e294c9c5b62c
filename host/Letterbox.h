#pragma once

#include "engine/core/Geometry.h"

/// The window's size at the start: 640×960, or as much of that shape as the desktop has room for.
engine::Size fitToDesktop(engine::Size usableDesktop);

/// The largest box of the picture's shape in the middle of the window, in whole pixels.
engine::Rect letterbox(engine::Size picture, engine::Size window);
