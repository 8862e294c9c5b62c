#pragma once

// What the scenes of the tray levels share. A scene's source includes this; its header includes
// only what it holds as members.
//
// Steps wait on nodes of their scene, so their callbacks may capture the scene and its tools (see
// CustomLevelLayer.h).

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"
#include "Classes/levels/steps/Chain.h"
#include "Classes/levels/steps/Dressing.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/levels/steps/ItemBox.h"
#include "Classes/levels/steps/OneWayDrag.h"
#include "Classes/levels/steps/SkeletonFiles.h"
#include "Classes/levels/steps/Skeletons.h"
#include "Classes/levels/steps/Sounds.h"
#include "Classes/levels/steps/Stitches.h"
#include "Classes/levels/steps/Tray.h"
#include "Classes/levels/steps/Xray.h"
