/*
 * Drags, flings and taps on scroll views, watching the offset, the pixels and what the buttons
 * inside report. The fixture builds a horizontal view anew for each test, with one button in sight
 * and one beyond its edge. A touch begins on a button and is taken from it only once it turns into
 * a scroll, so the order of the heard events tells which of the two it became.
 */
#include "engine/ui/ScrollView.h"

#include "tests/engine/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScrollViewTest : public UiTest {
protected:
    /// It shows x from 100 to 400.
    ScrollView* row = show(R"(
        {"type": "scrollView", "name": "row", "x": 100, "y": 100, "size": [300, 100],
         "innerSize": [600, 100], "children": [
            {"type": "button", "name": "near", "frame": "a.png", "x": 250, "y": 50},
            {"type": "button", "name": "far", "frame": "b.png", "x": 400, "y": 50}]})")
                          ->findByName<ScrollView>("row");
};

TEST_F(ScrollViewTest, AWobblyTapPressesAButtonAndADragCancelsIt) {
    drag({350, 150}, {340, 150});
    EXPECT_THAT(takeHeard(), ElementsAre("near began", "near ended"));
    EXPECT_EQ(row->getOffset(), 0);

    press({350, 150});
    slideTo({150, 150});
    // Holding still lets the speed die away, so the release starts no glide and the offset stays
    // at exactly 200. The far button then stands at 500 - 200 = 300.
    wait(0.3);
    release();
    wait(1);
    EXPECT_THAT(takeHeard(), ElementsAre("near began", "near cancelled"));
    EXPECT_FLOAT_EQ(row->getOffset(), 200);
    tap({300, 150});
    EXPECT_THAT(takeHeard(), ElementsAre("far began", "far ended"));
}

TEST_F(ScrollViewTest, WhatLiesOutsideIsNeitherSeenNorTouched) {
    EXPECT_EQ(seenAt({350, 150}), RED);
    EXPECT_EQ(seenAt({500, 150}), BLACK);
    tap({500, 150});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndItStaysWithinTheInnerPanel) {
    drag({250, 150}, {150, 150});
    wait(2);
    // The finger moved only 100 points, and the rest is the glide.
    EXPECT_GT(row->getOffset(), 150);
    drag({390, 105}, {10, 105});
    wait(2);
    // The limit is the inner width less the visible one: 600 - 300 = 300.
    EXPECT_EQ(row->getOffset(), 300);

    row->setInnerSize({300, 100});
    // With an inner panel no larger than the view, the old offset is pulled back at once, without
    // a step.
    EXPECT_EQ(row->getOffset(), 0);
    heard.clear();
    drag({350, 150}, {325, 150});
    EXPECT_THAT(heard, ElementsAre("near began", "near ended"));
}

TEST_F(ScrollViewTest, AVerticalOneStartsAtItsTop) {
    show(R"({"type": "scrollView", "x": 100, "y": 500, "size": [100, 200], "innerSize": [100, 300],
             "direction": "vertical", "children": [
                {"type": "image", "frame": "a.png", "x": 50, "y": 280},
                {"type": "image", "frame": "b.png", "x": 50, "y": 20}]})");
    // The view shows the upper 200 of 300 points, so inner y 280 appears at 500 + 280 - 100 = 680.
    EXPECT_EQ(seenAt({150, 680}), RED);
    // Pulls by 170 where only 100 are left, which brings the lower end into view and no further.
    drag({150, 520}, {150, 690});
    EXPECT_EQ(seenAt({150, 520}), GREEN);
}

}  // namespace
