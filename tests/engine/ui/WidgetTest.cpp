/*
 * Presses buttons and check boxes with simulated touches and checks the events they send, the
 * pictures they show and the touches they let through. Most tests place one button at the point OK
 * and then compare the exact list of events, so a missing, doubled or extra event fails them.
 * Where it matters who gets a touch, a listener on the scene counts those that no widget took.
 */
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/ui/CheckBox.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using WidgetTest = UiTest;

constexpr Vec2 OK{200, 300};
constexpr const char* OK_IN_BOX = R"({"type": "panel", "name": "box", "children": [
    {"type": "button", "name": "ok", "frame": "a.png", "x": 200, "y": 300}]})";

// A press has one end, either "ended" or "cancelled". Sliding off only suspends it: 100 points
// away the button is no longer pressed, yet coming back to within 45 and lifting there still
// counts as a tap.
TEST_F(WidgetTest, ATouchEndsOnlyWhenItIsLiftedOnTheButton) {
    show(OK_IN_BOX);
    int touchesBelow = 0;
    scene()->addTouchListener({.began = [&](const Touch&) { return ++touchesBelow > 0; }});

    tap(OK);
    EXPECT_THAT(takeHeard(), ElementsAre("ok began", "ok ended"));
    drag(OK, OK + Vec2(100, 0));
    EXPECT_THAT(takeHeard(), ElementsAre("ok began", "ok cancelled"));
    press(OK);
    slideTo(OK + Vec2(100, 0));
    EXPECT_FALSE(named("ok")->isPressed());
    slideTo(OK + Vec2(45, 0));
    release();
    EXPECT_THAT(takeHeard(), ElementsAre("ok began", "ok ended"));
    press(OK);
    Input::cancelTouch();
    EXPECT_THAT(takeHeard(), ElementsAre("ok began", "ok cancelled"));
    press(OK);
    // Disabling a parent during the press must cancel it, although the finger is still on the
    // button when it lifts.
    named("box")->setEnabled(false);
    release();
    EXPECT_THAT(takeHeard(), ElementsAre("ok began", "ok cancelled"));
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(WidgetTest, TouchesPassAButtonThatCannotBeUsed) {
    int touchesBelow = 0;
    scene()->addTouchListener({.began = [&](const Touch&) { return ++touchesBelow > 0; }});
    // Five ways to make the button unusable, on itself or on a widget above it. Each time the
    // touch must reach the scene exactly once. At scale 0 the button must not keep its minimum
    // touch area.
    for (const auto& spoil : std::vector<std::function<void(Widget*)>>{
             [](Widget* root) { root->setEnabled(false); },
             [](Widget*) { named("box")->setVisible(false); },
             [](Widget*) { named("ok")->setEnabled(false); },
             [](Widget*) { named("ok")->setTouchEnabled(false); },
             [](Widget*) { named("ok")->setScale(0); }}) {
        scene()->removeAllChildren();
        spoil(show(OK_IN_BOX));
        tap(OK);
        EXPECT_THAT(takeHeard(), IsEmpty());
        // Reads the count and sets it back to 0 for the next round.
        EXPECT_EQ(std::exchange(touchesBelow, 0), 1);
    }
}

TEST_F(WidgetTest, ItWorksAgainAfterBeingRemovedWithCleanUpInItsOwnHandler) {
    // This reference keeps the widgets alive while the handler takes them out of the scene, so
    // they can be added again below.
    const Ptr<Widget> root = show(OK_IN_BOX);
    named("ok")->setTouchHandler([this, &root](Widget* sender, TouchEventType) {
        // Replaces the handler while it is still running. The rest of the first tap must stay
        // silent, since only the two events of the second are expected at the end.
        listenTo(sender);
        root->removeFromParent();
    });
    tap(OK);
    add(root.get());
    EXPECT_FALSE(named("ok")->isPressed());
    tap(OK);
    EXPECT_THAT(heard, ElementsAre("ok began", "ok ended"));
}

TEST_F(WidgetTest, ASmallButtonReaches76PointsButNotOntoANeighboursPicture) {
    show(R"({"type": "button", "name": "under", "frame": "a.png", "x": 200, "y": 300},
            {"type": "button", "name": "over", "frame": "b.png", "x": 245, "y": 300},
            {"type": "button", "name": "tiny", "frame": "c.png", "x": 500, "y": 300, "scale": 0.5})");
    // The reach is 38 points to each side of the centre. 218 lies within reach of "over" (207 to
    // 283) but on the picture of "under", which wins. 282 is just inside and 285 outside. The
    // half-size button reaches 538 all the same, as its reach isn't scaled down.
    for (const auto& [point, name] :
         std::vector<std::pair<Vec2, std::string>>{{{218, 300}, "under"},
                                                   {{282, 337}, "over"},
                                                   {{285, 300}, ""},
                                                   {{537, 300}, "tiny"},
                                                   {{540, 300}, ""}}) {
        tap(point);
        if (name.empty()) EXPECT_THAT(takeHeard(), IsEmpty());
        else EXPECT_THAT(takeHeard(), ElementsAre(name + " began", name + " ended"));
    }
}

TEST_F(WidgetTest, APressSquashesTheButtonAndItsChildrenButNotItsScale) {
    show(
        R"({"type": "button", "name": "ok", "frame": "a.png", "size": [200, 200], "x": 200, "y": 300,
             "children": [{"type": "image", "frame": "b.png", "x": 100, "y": 180}]})");
    EXPECT_EQ(seenAt(OK + Vec2(0, 95)), GREEN);
    press(OK);
    wait(0.2);
    // The button's top edge has sunk below 95, and the green found at 55 shows that the child
    // moved with it.
    EXPECT_EQ(seenAt(OK + Vec2(0, 95)), BLACK);
    EXPECT_EQ(seenAt(OK + Vec2(0, 55)), GREEN);

    // Scales the button while it is pressed. Squash and scale are kept apart, so the release must
    // undo the squash and leave the scale of 2.
    named("ok")->runAction(act::scaleBy(0.5f, 2));
    release();
    wait(1);
    EXPECT_EQ(named("ok")->getScale(), 2);
    EXPECT_EQ(named<Button>("ok")->getSquash(), Vec2(1, 1));
}

TEST_F(WidgetTest, AButtonChangesItsPictureOnlyForThoseItHas) {
    show(
        R"({"type": "button", "name": "plain", "frame": "a.png", "x": 100, "y": 100, "enabled": false},
            {"type": "button", "name": "ok", "frame": "a.png", "x": 200, "y": 300,
             "pressedFrame": "b.png", "disabledFrame": "c.png"})");
    // It is disabled but has no picture for that, so it keeps the normal one.
    EXPECT_EQ(seenAt({100, 100}), RED);
    press(OK);
    EXPECT_EQ(seenAt(OK), GREEN);
    release();
    EXPECT_EQ(seenAt(OK), RED);
    named("ok")->setEnabled(false);
    EXPECT_EQ(seenAt(OK), BLUE);
}

TEST_F(WidgetTest, ACheckBoxTellsOfTapsButNotOfWhatTheGameSets) {
    show(R"({"type": "checkbox", "name": "tab", "frame": "a.png", "checkedFrame": "b.png",
             "x": 200, "y": 300})");
    std::vector<CheckBoxEventType> events;
    named<CheckBox>("tab")->setChangeHandler(
        [&](CheckBox*, CheckBoxEventType type) { events.push_back(type); });
    tap(OK);
    EXPECT_EQ(seenAt(OK), GREEN);
    // Changes the picture without an event, so the next tap selects again. This is why Selected
    // comes twice in a row.
    named<CheckBox>("tab")->setSelected(false);
    EXPECT_EQ(seenAt(OK), RED);
    tap(OK);
    // Lifted off the box, so it neither toggles nor reports.
    drag(OK, {500, 300});
    tap(OK);
    using enum CheckBoxEventType;
    EXPECT_THAT(events, ElementsAre(Selected, Selected, Unselected));
}

}  // namespace
