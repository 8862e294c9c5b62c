/*
 * Checks how the tray lays out its tools from a table and how it shares touches with them, since
 * the same finger can drag a tool or swipe the pages. Pages are 640 wide, and the position of the
 * first one tells which page is shown. Tests that turn pages need a tool on a second page, which
 * they get from a row with a higher page number.
 */
#include "tests/Classes/libs/runtimetool/TrayTest.h"

namespace {

class ToolPageControlTest : public TrayTest {
protected:
    // It is 0 while the first page is shown and -640 on the second.
    float firstPageX() const { return tray->getPages().front()->getPositionX(); }
};

TEST_F(ToolPageControlTest, LinesTheTablesToolsUpOnTheirPages) {
    build({{.offset = "{5,5}"},
           {.icon = ""},
           {.page = 0, .offset = "{7,-3}"},
           {.page = 5},
           {.page = 5}});
    EXPECT_THAT(takeErrors(), ElementsAre("normal image shold not be nullptr!"));

    std::vector<Vec2> feet;
    std::vector<bool> enabled;
    for (const WzTool* tool : tray->getTools()) {
        feet.push_back(tool->getWorldBox().at(anchor::BOTTOM));
        enabled.push_back(tool->isEnabled());
    }
    // The row without an icon takes up no place, so the third row gets the second one: 240 + 7 and
    // 50 - 3. Page 0 counts as the first page. The two rows for page 5 land on the second and
    // third page, 640 and 1280 further on, instead of sharing one or leaving gaps.
    EXPECT_THAT(feet, ElementsAre(Vec2(140, 50), Vec2(247, 47), Vec2(780, 50), Vec2(1420, 50)));
    EXPECT_THAT(enabled, ElementsAre(true, false, false, false));
    EXPECT_EQ(tray->getTools()[0]->getName(), "swab");

    EXPECT_THAT(ToolPageControl::create("missing.csv", 200, {}, 0)->getTools(), IsEmpty());
    takeErrors();
}

TEST_F(ToolPageControlTest, TellsADragFromASwipe) {
    // With a second page, a way that is longer across than up or down is a swipe: (-100, -90)
    // turns the page, (-90, 100) drags. Having one page, or holding first, makes a flat way a drag
    // too.
    const struct {
        const char* name;
        int pages;
        double hold;
        Vec2 way;
        bool drags;
    } cases[] = {{"flat, one page", 1, 0, {-100, 0}, true},
                 {"flat", 2, 0, {-100, -90}, false},
                 {"steep", 2, 0, {-90, 100}, true},
                 {"flat after a hold", 2, 0.35, {-100, 0}, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        WzTool* tool = build({{}, {.page = each.pages}});
        press(FIRST);
        wait(each.hold);
        slideTo(FIRST + each.way);
        EXPECT_EQ(manager().getTouchedTool() == tool, each.drags);
        release();
        wait(0.6);
        EXPECT_EQ(firstPageX(), each.drags ? 0 : -640);
        EXPECT_EQ(ward->takeHeard().empty(), !each.drags);
        EXPECT_TRUE(liesInTray(tool));
    }
}

TEST_F(ToolPageControlTest, ASwipeTurnsOnePageFromATenthOfItsWidth) {
    build({{}, {.page = 2}});
    // Order matters, as each swipe starts on the page where the last one ended. A tenth of the
    // width is 64, so -60 falls back and -70 turns. Past either end the pages follow for half a
    // width at most: 400 stops at 320, and -400 from -640 stops at -960.
    const struct {
        float way, pulledTo;
        int page;
    } swipes[] = {{400, 320, 0}, {-60, -60, 0}, {-70, -70, 1}, {-400, -960, 1}, {70, -570, 0}};
    for (const auto& [way, pulledTo, page] : swipes) {
        SCOPED_TRACE(way);
        // Below the icons, which begin at 50, so no tool is touched.
        press({320, 20});
        slideTo({320 + way, 20});
        EXPECT_NEAR(firstPageX(), pulledTo, 0.01);
        release();
        wait(0.1);
        EXPECT_NE(firstPageX(), -640 * page);
        wait(0.12);
        EXPECT_EQ(firstPageX(), -640 * page);
        EXPECT_EQ(tray->getCurPageIndex(), page);
    }
}

TEST_F(ToolPageControlTest, ASwipeFromAToolThatRisesLetsThePagesGo) {
    build({{}, {.page = 2}});
    press(FIRST);
    slideTo(FIRST + Vec2(-120, 0));
    // The finger is 120 to the side, enough to turn the page, but the rise hands the touch to the
    // tool. The pages must be back before the release and stay there after it.
    slideTo(FIRST + Vec2(-120, 35));
    wait(0.3);
    EXPECT_EQ(firstPageX(), 0);
    release();
    EXPECT_EQ(tray->getCurPageIndex(), 0);
}

}  // namespace
