// CustomLevelLayer: its calls up to the levels' first scenes.

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/level1/Level1.h"
#include "Classes/levels/level2/Level2.h"
#include "Classes/levels/level3/Level3.h"
#include "Classes/levels/level4/Level4.h"
#include "Classes/levels/level5/Level5.h"
#include "Classes/levels/level6/Level6.h"

namespace {

template <class FirstScene>
CustomLevelLayer* createLevel(int model) {
    return FirstScene::create(model);
}

}  // namespace

const std::array<CustomLevelLayer::Creator, CustomLevelLayer::LEVEL_COUNT>
    CustomLevelLayer::s_levelCreators = {
        // Drowning rescue
        createLevel<Level1>,
        // Nose surgery
        createLevel<Level2>,
        // Injection
        createLevel<Level3>,
        // Arm surgery
        createLevel<Level4>,
        // Chest surgery
        createLevel<Level5>,
        // Juice making
        createLevel<Level6>,
};
