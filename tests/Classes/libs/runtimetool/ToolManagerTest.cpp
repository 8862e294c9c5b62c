/*
 * Drives the tool manager with simulated touches and checks what the scene hears, where the tool's
 * tip is and whether the tool ends up back in its tray. A test builds a ward and a tray from a
 * table, then presses, moves, waits and releases. The ward notes the events, and takeHeard() hands
 * them over and empties the list, so a check covers just what came since the last one. The manager
 * is a single shared instance that build() clears and registers anew, so a tool from an earlier
 * build() must not be used after the next.
 */
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/Classes/libs/runtimetool/TrayTest.h"

namespace {

using ToolManagerTest = TrayTest;

// The lift needs more than 10 of upward movement: at 10 the tool is raised in drawing order but
// nothing is reported, at 11 the scene hears "down".
TEST_F(ToolManagerTest, ADragLiftsTheToolReportsItsTipAndFliesItHome) {
    WzTool* tool = build();
    press(FIRST);
    moveTo(FIRST + Vec2(0, 10));
    EXPECT_THAT(ward->takeHeard(), IsEmpty());
    EXPECT_GT(tool->getLocalZOrder(), 0);

    moveTo(FIRST + Vec2(0, 11));
    EXPECT_THAT(ward->takeHeard(), ElementsAre("down"));
    moveTo({300, 400});
    moveTo({310, 420});
    wait(0.5);  // Neither the glide nor the hold timer is still at work.
    // The reported point is the finger plus TIP, so (310, 420) gives (310, 480). The last move
    // event spans both finger positions in the same way, from (300, 460).
    EXPECT_EQ(tool->getResponsePos(), Vec2(310, 420) + TIP);
    EXPECT_EQ(ward->previous, Vec2(300, 400) + TIP);
    EXPECT_EQ(ward->current, Vec2(310, 420) + TIP);
    EXPECT_EQ(tool->getToolActionType(), Tool::ActionType::Moved);

    release();
    EXPECT_THAT(ward->takeHeard(), ElementsAre("up"));
    EXPECT_FALSE(tool->takesTouches());
    wait(0.5);
    EXPECT_TRUE(liesInTray(tool));
}

// A move of 8 is too short for a lift, so the hold alone starts the use, between 0.25 s and 0.65 s
// after the press. It counts from the finger's present place, which puts the tip at (148, 160).
// The drag that follows reports a second "down" but a single "up".
TEST_F(ToolManagerTest, AHoldStartsTheUseWhereTheFingerIsNowAndADragStartsItAgain) {
    WzTool* tool = build();
    press(FIRST);
    moveTo(FIRST + Vec2(8, 0));
    wait(0.25);
    EXPECT_THAT(ward->takeHeard(), IsEmpty());
    wait(0.4);
    EXPECT_THAT(ward->takeHeard(), ElementsAre("down"));
    EXPECT_EQ(tool->getResponsePos(), FIRST + Vec2(8, 0) + TIP);

    slideTo({300, 400});
    release();
    EXPECT_THAT(ward->takeHeard(), ElementsAre("down", "up"));
}

TEST_F(ToolManagerTest, ATurnGoesOnWhileTheFingerLeads) {
    WzTool* tool = build({{"Default_4,none,Using_4,After_5,none"}});
    pickUp();
    moveTo({300, 400});
    wait(0.4);
    // The tip normally sits 60 above the finger. After a quarter turn to the left it sits 60
    // beside it, at (300 - 60, 400), although the finger has not moved since.
    EXPECT_TRUE(isNear(tool->getResponsePos(), {240, 400}));
}

TEST_F(ToolManagerTest, ATapIsAClickOfWhichOnlyAnEagerToolTellsTheScene) {
    WzTool* tool = build();
    // This pulse has no end of its own. liesInTray() wants a scale of exactly 1, so the click has
    // to stop it and restore the size.
    tool->runAction(act::forever(act::thereAndBack(act::scaleBy(0.3f, 1.2f))));
    wait(0.2);
    tap(FIRST);
    wait(0.1);
    EXPECT_GT(tool->getSelectImg()->getPositionY(), 70);
    wait(0.5);
    EXPECT_THAT(ward->takeHeard(), IsEmpty());
    EXPECT_TRUE(liesInTray(tool));

    tool->setClickLogicDown(true);
    tap(FIRST);
    EXPECT_THAT(ward->takeHeard(), ElementsAre("down"));
    wait(0.5);
    // The eager setting must not add a second "down" to a drag.
    drag(FIRST, {300, 400});
    EXPECT_THAT(ward->takeHeard(), ElementsAre("down", "up"));
}

TEST_F(ToolManagerTest, ALockedToolOnlyReportsTheTouchAndOnlyAtItsTurn) {
    build({{}, {}});
    WzTool* tool = tray->getTools()[1];
    int reports = 0;
    tool->lockTool();
    tool->lockedCallback = [&](TreatmentTool* touched) { reports += touched == tool; };
    // Tools after the first start out disabled, and a disabled tool keeps quiet even about its
    // lock.
    tap(SECOND);
    EXPECT_EQ(reports, 0);

    tool->setEnable(true);
    // The press and both moves of pickUp() make one report together, and outlasting the hold time
    // starts no use either.
    pickUp(SECOND);
    wait(0.5);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(liesInTray(tool));
    EXPECT_THAT(ward->takeHeard(), IsEmpty());

    tool->unlockTool();
    pickUp(SECOND);
    EXPECT_EQ(manager().getTouchedTool(), tool);
}

TEST_F(ToolManagerTest, HiddenAndRemovedToolsAreNotPickedUp) {
    WzTool* tool = build();
    // The ward is hidden, not the tool itself, so the visibility of its ancestors has to count.
    ward->setVisible(false);
    press(FIRST);
    EXPECT_EQ(manager().getTouchedTool(), nullptr);

    ward->setVisible(true);
    tool->removeFromParent();  // The tray's list still holds it.
    press(FIRST);
    EXPECT_EQ(manager().getTouchedTool(), nullptr);
}

TEST_F(ToolManagerTest, AUseThatTheSceneEndsIsOverAtOnceInEveryPhase) {
    for (const bool eager : {false, true}) {
        for (const std::string last : {"down", "enter", "up"}) {
            SCOPED_TRACE(last + (eager ? ", eager" : ""));
            WzTool* tool = build({{"Default_1,none,Using_1,After_2,none"}});
            tool->setClickLogicDown(eager);
            // With the finger at (300, 420) the tip is at (300, 480), inside this rectangle, so
            // "enter" does come up on the way.
            tool->addRect("nose", {280, 440, 100, 100});
            // Set after build(), which makes a new ward. The use is ended from within the
            // callback, before the ward has noted the event, so that event must be the last one
            // noted. The check below compares the beginning because "enter" is noted as "enter
            // nose".
            ward->react = [&](const std::string& event, WzTool*) {
                if (event == last) manager().toolExitUse();
            };
            sounds.clear();
            pickUp();
            slideTo({300, 420});
            wait(0.4);
            release();
            wait(0.5);
            EXPECT_TRUE(ward->takeHeard().back().starts_with(last));
            EXPECT_TRUE(liesInTray(tool));
            EXPECT_EQ(sounds.size(), 1u) << "it lands once";
        }
    }
}

TEST_F(ToolManagerTest, AFlightThatIsCutShortLeavesTheToolWhole) {
    WzTool* tool = build();
    drag(FIRST, {300, 400});
    tool->stopToolAction();
    EXPECT_TRUE(liesInTray(tool));

    drag(FIRST, {300, 400});
    // This takes the flight away without the tool being told. The next touch, though it hits no
    // tool, has to bring the tool home.
    tool->getUseImg()->stopAllActions();
    tap({600, 100});
    EXPECT_TRUE(liesInTray(tool));

    // Caught in the air, with effects that stop nothing: the old flight must not hide it.
    tool = build({{"Default_1,none,Using_2,After_6,none"}});
    pickUp();
    moveTo({300, 400});
    manager().toolExitUse();
    release();
    pickUp({300, 400});
    // pickUp() ends 12 above its start, hence a tip at 412 + 60 = 472. The second of waiting gives
    // the old flight time to do its harm if it were still running.
    wait(1);
    EXPECT_TRUE(tool->getUseImg()->isVisible());
    EXPECT_EQ(tool->getResponsePos(), Vec2(300, 412) + TIP);
}

TEST_F(ToolManagerTest, AHandlerMayRemoveAnything) {
    const std::vector<std::function<void(WzTool*)>> removals{
        [](WzTool* tool) { tool->removeFromParent(); },
        [this](WzTool*) { tray->removeFromParent(); },
        [this](WzTool*) { ward->removeFromParent(); },
        [](WzTool*) { manager().clear(true); },
    };
    // Four removals at five events make twenty runs, each with a new ward, since the run before
    // has torn something down.
    for (size_t i = 0; i < removals.size(); ++i) {
        for (const std::string last : {"down", "enter", "in", "leave", "up"}) {
            SCOPED_TRACE(last + std::to_string(i));
            // The tip rises from (140, 160) to (140, 560), straight through this rectangle, so one
            // drag can raise all five events.
            build()->addRect("nose", {100, 300, 100, 100});
            std::string heardLast;
            ward->react = [&](const std::string& event, WzTool* tool) {
                // exchange() hands back the event before this one. If that was already the last
                // one allowed, something was still reported after the removal.
                EXPECT_NE(std::exchange(heardLast, event), last) << "then came " << event;
                if (event == last) removals[i](tool);
            };
            drag(FIRST, {140, 500});
            wait(0.6);
            EXPECT_EQ(heardLast, last);
            EXPECT_EQ(manager().getTouchedTool(), nullptr);
        }
    }
}

TEST_F(ToolManagerTest, ASceneThatIsLeftMidGestureTakesItsToolsAlong) {
    // A weak handle does not keep the tool alive, so null at the end shows that the manager has
    // let go of it too.
    const Weak<WzTool> tool = build();
    pickUp();
    Director::get().replaceScene(Scene::create());
    step(2);
    EXPECT_EQ(tool.get(), nullptr);

    build();
    drag(FIRST, {300, 400});
    EXPECT_THAT(ward->takeHeard(), ElementsAre("down", "up"));
}

TEST_F(ToolManagerTest, TheActiveToolStaysIsTakenUpAnywhereAndYieldsToAnother) {
    WzTool* tool = build({{"Default_1,none,Using_3,After_4,Click_3"}, {}});
    drag(FIRST, {300, 400});
    wait(1);
    EXPECT_EQ(tool->getResponsePos(), Vec2(300, 400) + TIP);

    // The finger lands 200 to the right of and 400 above the place where the tool was dropped, yet
    // the tool comes along.
    drag({500, 800}, {400, 700});
    EXPECT_EQ(tool->getResponsePos(), Vec2(400, 700) + TIP);

    // A cancelled touch is no click, and its hold timer is gone.
    ward->takeHeard();
    press({500, 800});
    Input::cancelTouch();
    wait(0.5);
    EXPECT_THAT(ward->takeHeard(), ElementsAre("up"));

    tray->getTools()[1]->setEnable(true);
    tap(SECOND);
    wait(1);
    EXPECT_FALSE(manager().isActive(tool));
    EXPECT_TRUE(liesInTray(tool));
}

TEST_F(ToolManagerTest, AFreshDragOfTheActiveToolPutsItBack) {
    WzTool* tool = build({{"Default_1,none,Using_3,After_4,Click_3"}});
    drag(FIRST, {300, 400});
    // This drag starts at the tool's place in the tray, where the one in the test before starts
    // out on the open screen.
    drag(FIRST, {300, 400});
    wait(1);
    EXPECT_TRUE(liesInTray(tool));
}

TEST_F(ToolManagerTest, NamesThatDoNotFitTheirColumnAreReportedAndPassedOver) {
    // A logic's name stands in an effect column, an effect's name in the logic column, and
    // "using_1" differs from a known effect by its case. "none" is accepted without an error, and
    // the drag must work all the same.
    WzTool* tool = build({{.effects = "BonesLogic,none,using_1,none,none", .logic = "After_1"}});
    drag(FIRST, {300, 400});
    EXPECT_EQ(tool->getLogic(), nullptr);
    EXPECT_THAT(takeErrors(),
                ElementsAre("\"After_1\" is not a logic", "没有找到名为BonesLogic的效果",
                            "没有找到名为using_1的效果"));
}

}  // namespace
