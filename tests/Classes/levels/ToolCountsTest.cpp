// The number of tools of each scene, as its code, its tool table and the level table give it.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/levels/level1/Level1.h"
#include "Classes/levels/level1/Level1_2.h"
#include "Classes/levels/level1/Level1_3.h"
#include "Classes/levels/level2/Level2.h"
#include "Classes/levels/level2/Level2_2.h"
#include "Classes/levels/level2/Level2_3.h"
#include "Classes/levels/level2/Level2_4.h"
#include "Classes/levels/level3/Level3.h"
#include "Classes/levels/level3/Level3_2.h"
#include "Classes/levels/level4/Level4.h"
#include "Classes/levels/level4/Level4_2.h"
#include "Classes/levels/level4/Level4_3.h"
#include "Classes/levels/level4/Level4_4.h"
#include "Classes/levels/level5/Level5.h"
#include "Classes/levels/level5/Level5_2.h"
#include "Classes/levels/level5/Level5_3.h"
#include "Classes/levels/level5/Level5_4.h"
#include "Classes/levels/level6/Level6.h"
#include "Classes/levels/level6/Level6_2.h"
#include "Classes/levels/level6/Level6_3.h"
#include "Classes/platform_bridges/QuorCSVParse.h"
#include "tests/support/GameTest.h"

namespace {

using ToolCountsTest = GameTest;

// Gives a function that makes the scene when called, so the table below can hold scenes of
// different classes under one type, and none exists before its turn.
template <class Scene>
std::function<Ptr<CustomLevelLayer>()> made() {
    return [] { return Ptr<CustomLevelLayer>(makeRef<Scene>()); };
}

TEST_F(ToolCountsTest, EverySceneAgreesWithItsToolTableAndTheLevelTable) {
    // The table names do not follow the scene keys in levels 3 to 5: `level4_2`, for example,
    // reads `level3_2_tools.csv`. The paths are therefore written out, not built from the key.
    const struct {
        std::string key;
        std::function<Ptr<CustomLevelLayer>()> make;
        std::string toolTable;  ///< None for self-contained tools.
    } scenes[] = {
        {"level1_1", made<Level1>(), ""},
        {"level1_2", made<Level1_2>(), ""},
        {"level1_3", made<Level1_3>(), ""},
        {"level2_1", made<Level2>(), "Levels/Level2/level2_1_tools.csv"},
        {"level2_2", made<Level2_2>(), "Levels/Level2/level2_2_tools.csv"},
        {"level2_3", made<Level2_3>(), "Levels/Level2/level2_3_tools.csv"},
        {"level2_4", made<Level2_4>(), "Levels/Level2/level2_4_tools.csv"},
        {"level3_1", made<Level3>(), "Levels/Level3/level2_1_tools.csv"},
        {"level3_2", made<Level3_2>(), "Levels/Level3/level2_2_tools.csv"},
        {"level4_1", made<Level4>(), "Levels/Level4/level3_1_tools.csv"},
        {"level4_2", made<Level4_2>(), "Levels/Level4/level3_2_tools.csv"},
        {"level4_3", made<Level4_3>(), "Levels/Level4/level3_3_tools.csv"},
        {"level4_4", made<Level4_4>(), "Levels/Level4/level3_4_tools.csv"},
        {"level5_1", made<Level5>(), "Levels/Level5/level1_1_tools.csv"},
        {"level5_2", made<Level5_2>(), "Levels/Level5/level1_2_tools.csv"},
        {"level5_3", made<Level5_3>(), "Levels/Level5/level1_3_tools.csv"},
        {"level5_4", made<Level5_4>(), "Levels/Level5/level1_4_tools.csv"},
        {"level6_1", made<Level6>(), ""},
        {"level6_2", made<Level6_2>(), ""},
        {"level6_3", made<Level6_3>(), ""},
    };
    for (const auto& [key, make, toolTable] : scenes) {
        SCOPED_TRACE(key);
        // The scene is made but never initialised, so its index and tool count must be answered
        // without any UI or loaded tools. It is released at the end of each round.
        const Ptr<CustomLevelLayer> scene = make();
        // The last character of the key is the scene's number from one: `level5_4` gives 4, which
        // must match index 3. It works for one-digit numbers only.
        EXPECT_EQ(key.back() - '0', scene->getSceneIndex() + 1) << "the scene's row";
        EXPECT_EQ(scene->getToolsNumber(), CustomLevelLayer::countPaidTools(key))
            << "the tools that the level table pays for";
        if (toolTable.empty()) continue;
        const QuorCSVParse* table = QuorCSVParse::create(toolTable.c_str());
        // A missing table ends the whole test here, as the next line reads from it.
        ASSERT_TRUE(table);
        // The first row holds the column names, so a table of six rows stands for five tools.
        EXPECT_EQ(scene->getToolsNumber(), static_cast<int>(table->getRows()) - 1)
            << "the rows of the tool table";
    }
    // The loop goes through the scenes listed above, so a row of the level table without a scene
    // would go unnoticed there; comparing the sizes catches it.
    EXPECT_EQ(CustomLevelLayer::LEVEL_INFO.size(), std::size(scenes)) << "a row for each scene";
}

}  // namespace
