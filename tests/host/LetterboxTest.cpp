/*
 * Checks how the game's 2:3 shape is fitted to desktops and windows of other shapes.
 */
#include "host/Letterbox.h"

#include "tests/support/EngineTest.h"

using namespace engine;

TEST(LetterboxTest, WindowKeepsItsShapeOnSmallDesktops) {
    EXPECT_EQ(fitToDesktop({1920, 1040}), Size(640, 960));
    // The height sets the limit here: 678 * 2 / 3 = 452.
    EXPECT_EQ(fitToDesktop({1366, 728}), Size(452, 678));
    EXPECT_EQ(fitToDesktop({480, 1280}), Size(480, 720));
}

TEST(LetterboxTest, BarsLieOnTheSidesThatHaveRoomToSpare) {
    // The spare width of 1921 - 720 = 1201 halves to 600.5, and the bar takes the whole 600.
    EXPECT_EQ(letterbox({640, 960}, {1921, 1080}), Rect(600, 0, 720, 1080));
    EXPECT_EQ(letterbox({640, 960}, {320, 1000}), Rect(0, 260, 320, 480));
}
