/*
 * Builds the practice tray with tool counts from different sources and checks that any
 * disagreement is reported once, however many of them differ.
 */
#include "Classes/levels/steps/Tray.h"

#include "tests/Classes/framework/LevelFixture.h"

namespace {

using TrayTest = LevelFixture;

TEST_F(TrayTest, ToolCountsThatDisagreeGiveOneErrorLine) {
    // The practice table has three rows.
    const struct {
        // These become toolsNumber, the length of the target list and the number of non-zero
        // fields in the level's row. In {4, 4, 4} they agree with each other but not with the
        // table's three rows.
        int counted, targets, paid;
        size_t errors;
    } cases[] = {
        {3, 0, 3, 0}, {3, 3, 3, 0},  // Without targets every tool is enrolled.
        {4, 0, 3, 1}, {2, 0, 3, 1}, {3, 2, 3, 1}, {3, 0, 2, 1}, {4, 4, 4, 1},
    };
    for (const auto& [counted, targets, paid, errors] : cases) {
        SCOPED_TRACE(testing::Message()
                     << counted << " counted, " << targets << " targets, " << paid << " paid");
        start();
        level->toolsNumber = counted;
        ValueVector row(8, Value("0"));
        for (int tool = 0; tool < paid; ++tool) row[tool] = "30";
        CustomLevelLayer::LEVEL_INFO[CustomLevelLayer::getRowKey(PracticeScene::SCENE_INDEX)] = row;
        steps::buildTray(*level, {.table = "practice.csv", .pan = std::nullopt},
                         std::vector<steps::Target>(targets));
        EXPECT_EQ(takeErrors().size(), errors);
    }
}

}  // namespace
