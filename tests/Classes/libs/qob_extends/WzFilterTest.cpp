/*
 * Moves a window over a picture of 640 by 960 and checks where it stops, what it shows and which
 * named rectangles it reports. The fixture puts the filter on the screen; a test then calls move()
 * with relative steps and reads pixels, positions or the callback's notes.
 */
#include "Classes/libs/qob_extends/WzFilter.h"

#include <gmock/gmock.h>

#include "tests/support/GameTest.h"

using namespaceWz::WzFilter;

namespace {

/// A window of 40×40 on a green picture that fills the screen.
class Filter : public GameTest {
protected:
    Filter() {
        writePicture("window.png", Image(40, 40, WHITE));
        writePicture("body.png", Image(640, 960, GREEN));
        filter = add(WzFilter::createWithPath("window.png", "body.png"));
    }

    WzFilter* filter = nullptr;
};

TEST_F(Filter, TheWindowAndItsLensStopAtTheEdgeOfTheScreen) {
    Sprite* lens = Sprite::create();
    lens->setPosition(1, 2);
    filter->addFilterEffect(lens);
    // From x 320 the centre gets only as far as 20, half the window's width. The lens moves by
    // that real step: 1 - 300 = -299, not 1 - 1000.
    filter->move({-1000, 100});
    capture();
    EXPECT_EQ(paintedBox(), Rect(0, 560, 40, 40));
    EXPECT_EQ(at(20, 580), GREEN);
    EXPECT_EQ(lens->getPosition(), Vec2(-299, 102));
    EXPECT_EQ(WzFilter::create(Sprite::create(), nullptr), nullptr);
}

TEST_F(Filter, ReportsTheFirstRectangleThatTheWindowFits) {
    std::vector<std::string> found;
    filter->overlapCallback = [&](const std::string& name, const Rect& window) {
        // Taking the name out during the report keeps the later moves from reporting it again.
        filter->removeCheckRect(name);
        found.push_back(format("%s at %g", name.c_str(), window.midX()));
    };
    auto* arm = Node::create();
    arm->setPosition(400, 430);
    arm->setContentSize({100, 100});
    filter->addCheckRect("bone", {400, 430, 100, 100});
    // This one would fit at the first checked move, so the empty list below shows that a name
    // keeps its first rectangle.
    filter->addCheckRect("bone", {0, 0, 640, 960});
    filter->addCheckObject("arm", arm);

    filter->move({110, 0});
    filter->setOverlapEnable(true);
    // The centre is now 410 and the window spans 390 to 430, so it begins left of 400.
    filter->move({-20, 0});
    EXPECT_THAT(found, testing::IsEmpty()) << "it sticks out on the left";
    filter->move({20, 0});
    filter->move({10, 0});
    filter->move({10, 0});
    EXPECT_THAT(found, testing::ElementsAre("arm at 430", "bone at 440"));
}

}  // namespace
