/*
 * Checks a tool that the player drags by finger and that reports its tip and the rectangles it
 * enters, stays in or leaves, and then the paged tray that holds such tools. The fixture places
 * one tool and writes its callbacks into `heard`, so a test compares a whole sequence of events at
 * once. Some tests replace a callback to act on the tool in the middle of a report.
 */
#include "Classes/libs/runtimetool/tool_core/SpaPageControl.h"
#include "tests/Classes/libs/runtimetool/TrayTest.h"

namespace {

class SpaToolTest : public TrayTest {
protected:
    SpaToolTest() {
        tool->setPosition(FIRST);
        // The reported point is the top of the tool's image, 60 above the finger here: a press at
        // (300, 400) is heard as 300,460.
        tool->setResponsePoint(anchor::TOP);
        const auto note = [this](const char* event) {
            return [this, event](SpaTool*, Vec2 point) {
                heard.push_back(format("%s %.0f,%.0f", event, point.x, point.y));
            };
        };
        const auto noteRect = [this](const std::string& event) {
            return [this, event](SpaTool*, const std::string& rect, Vec2) {
                heard.push_back(event + " " + rect);
            };
        };
        tool->downCallback = note("down");
        tool->upCallback = note("up");
        tool->enterCallback = noteRect("enter");
        tool->moveInCallback = noteRect("in");
        tool->leaveCallback = noteRect("leave");
        tool->lockedCallback = [this](TreatmentTool*) { heard.push_back("locked"); };
    }

    // In the hand the tool shows its use image in place of the default one.
    bool looksHeld() const {
        return tool->getUseImg()->isVisible() && !tool->getDefaultImg()->isVisible();
    }

    SpaTool* tool = add(SpaTool::createWithSpriteFrameName("icon.png", "", "use.png"));
    std::vector<std::string> heard;
};

TEST_F(SpaToolTest, ReportsItsTipAndForgetsItsRectangleBetweenTouches) {
    tool->addBoneRect(addPatient(), "spot_1");
    EXPECT_EQ(tool->getBoneName(), "spot_1");
    Vec2 from, to;
    tool->moveCallback = [&](SpaTool*, Vec2 previous, Vec2 current) {
        from = previous;
        to = current;
    };

    press(FIRST);
    // The rectangle spans 100 to 200: the tip enters at 150, is inside at 160, leaves at 250 and
    // enters again at 170.
    for (const float x : {150, 160, 250, 170}) moveTipTo({x, 550});
    EXPECT_TRUE(looksHeld());
    EXPECT_EQ(tool->getUseImg()->getWorldBox().at(anchor::TOP), Vec2(170, 550));
    EXPECT_EQ(from, Vec2(250, 550));
    EXPECT_EQ(to, Vec2(170, 550));
    release();
    EXPECT_FALSE(looksHeld());
    press(FIRST);
    moveTipTo({150, 550});
    // The release inside the rectangle sends no "leave", yet the next touch starts with "enter"
    // again.
    EXPECT_THAT(heard, ElementsAre("down 140,160", "enter spot_1", "in spot_1", "leave spot_1",
                                   "enter spot_1", "up 170,550", "down 140,160", "enter spot_1"));
}

TEST_F(SpaToolTest, TheSceneCanLeaveItWhereItIsOrPutItBack) {
    // The tool then stays in use where it was let go, and the next drag has to pick it up there.
    tool->setDoEnded(false);
    drag(FIRST, {300, 400});
    EXPECT_TRUE(looksHeld());

    tool->setDoEnded(true);
    // A long name is stored outside the string object. If the report used the name after its
    // rectangle was removed, a short one might hide that.
    tool->addRect("a name that is long enough for the heap", {250, 500, 100, 100});
    tool->enterCallback = [this](SpaTool* held, const std::string& rect, Vec2) {
        held->removeBoneRect(rect);
        held->restoreTool();
        heard.push_back(rect);
    };
    drag({300, 400}, {300, 800});
    EXPECT_FALSE(looksHeld());
    // restoreTool() ends the touch, so no "up" follows.
    EXPECT_THAT(heard, ElementsAre("down 140,160", "down 300,460", testing::EndsWith("heap")));
}

TEST_F(SpaToolTest, ALockedToolReportsTouchesAndLetsThemThrough) {
    int below = 0;
    // Lies under the tool and counts the touches that get through to it.
    add(Node::create(), -1)->addTouchListener({.began = [&](const Touch&) { return ++below; }});
    tool->setEnable(false);
    tap(FIRST);
    tool->lockTool();
    tap(FIRST);
    tap(SECOND);
    tool->setVisible(false);
    tap(FIRST);
    // Of the four taps only the one on the locked, visible tool is reported. The disabled and the
    // hidden tool stay silent, and the third tap misses it.
    EXPECT_THAT(heard, ElementsAre("locked"));
    EXPECT_EQ(below, 4);

    tool->setVisible(true);
    // Unlocking also undoes the earlier setEnable(false), so the tool can be taken again.
    tool->unlockTool();
    press(FIRST);
    EXPECT_TRUE(looksHeld());
    EXPECT_EQ(below, 4);
}

TEST_F(SpaToolTest, ItsTraySpreadsToolsAndTellsADragFromASwipe) {
    writePicture("brush.png", picture({"R"}, 80));
    const std::string entry =
        "<dict><key>defaultImg</key><string>brush.png</string><key>useImg</key><string>brush.png"
        "</string><key>name</key><string>cheek</string></dict>";
    writeAsset("spa.plist", "<plist><array><array>" + entry + entry + entry + "</array><array>" +
                                entry + "</array></array></plist>");
    SpaPageControl* spa = add(SpaPageControl::create(200));
    spa->setPosition(320, 100);
    // The list isn't empty, but loading replaces its content: three tools on the first page and
    // one on the second make four.
    SpaPageControl::Tools tools{tool};
    spa->loadToolConfig("spa.plist", tools);
    ASSERT_EQ(tools.size(), 4u);
    // Three tools on a page 640 wide stand at 160, 320 and 480.
    EXPECT_EQ(tools[0]->getWorldBox().center(), Vec2(160, 100));
    EXPECT_EQ(tools[0]->getBoneName(), "cheek");

    press({320, 100});
    // A press alone may still become a swipe, so the tool isn't taken before the finger moves.
    EXPECT_FALSE(tools[1]->getUseImg()->isVisible());
    slideTo({420, 170});  // 35 degrees.
    EXPECT_EQ(tools[1]->getUseImg()->getWorldBox().origin, Vec2(420, 170));
    release();
    EXPECT_FALSE(tools[1]->getUseImg()->isVisible());

    const Node* firstPage = spa->getPages()[0];
    // Sideways is a swipe even when it starts on a tool. There is no page before the first, so it
    // returns to 0.
    drag({160, 100}, {600, 100});
    EXPECT_EQ(firstPage->getPositionX(), 0);
    // Half the page's width is 320: a swipe of 300 springs back, and one of 330 turns the page.
    for (const auto& [way, pageX] : {std::pair{-300, 0}, {-330, -640}}) {
        drag({480, 100}, Vec2(480 + way, 100));
        // Lets the page finish sliding before its position is read.
        wait(0.3);
        EXPECT_EQ(firstPage->getPositionX(), pageX);
    }
}

}  // namespace
