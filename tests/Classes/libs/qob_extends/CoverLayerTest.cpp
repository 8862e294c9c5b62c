/*
 * Puts cover layers and popups over a scene and checks who gets the touches and who may close.
 * Covers enter the shared BackStack when they are created, and closing works only for the one on
 * top, so an entry left behind would block those below it.
 */
#include <gmock/gmock.h>

#include "Classes/libs/qob_extends/BackStack.h"
#include "Classes/libs/qob_extends/WzPopups.h"
#include "engine/render/LayerColor.h"
#include "tests/support/GameTest.h"

using namespace namespaceWz;

namespace {

constexpr char QUESTION[] = "UI/levelpopup_textyesorno.ExportJson";

using Covers = GameTest;

TEST_F(Covers, AVisibleCoverDimsTheWholeWindowAndTakesEveryTouch) {
    fitScreen(PHONE);
    int touchesBelow = 0;
    add(LayerColor::create(WHITE))->addTouchListener({.began = [&](const Touch&) {
        return ++touchesBelow > 0;
    }});
    auto* cover = add(CoverLayer::create(QUESTION));

    capture();
    // White turns to 51, a fifth of 255, at a corner near the top of the tall phone window.
    EXPECT_TRUE(isNear(at(2, 1135), Color{51, 51, 51}));
    tap({2, 1135});
    tap(find("btn_yes"));
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_TRUE(cover->isRunning()) << "a plain cover ignores its buttons";

    cover->setVisible(false);
    tap({2, 1135});
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(Covers, OnlyTheNewestCanClose) {
    const Weak<CoverLayer> older = add(CoverLayer::create()), newer = add(CoverLayer::create());
    // The newer cover is already on the stack; pushing it again must not leave a second entry, or
    // the older one would not be on top after the close.
    BackStack::getInstance()->pushBackLayer(newer);
    older->closeCoverLayer();
    newer->closeCoverLayer();
    EXPECT_EQ(BackStack::getInstance()->getTopBackLayer(), older);
    // A closed cover is released by the next step, not at once, so the weak pointer is checked
    // after it.
    step();
    ASSERT_TRUE(older && !newer);
    older->closeCoverLayer();
    EXPECT_EQ(BackStack::getInstance()->popBackLayer(), nullptr);
    EXPECT_EQ(scene()->getChildCount(), 0u);
}

TEST_F(Covers, OneThatIsDestroyedOrNeverLoadsDoesNotBlockOlderOnes) {
    auto* older = add(CoverLayer::create());
    add(CoverLayer::create())->removeFromParent();
    step();
    // A popup that fails to load must leave no entry on the stack either.
    EXPECT_EQ(WzPopups::create("UI/missing.ExportJson"), nullptr);
    EXPECT_EQ(takeErrors().size(), 1u);
    older->closeCoverLayer();
    EXPECT_FALSE(older->isRunning());
}

TEST_F(Covers, APopupAnswersOnReleaseThenClosesAndMayOpenTheNext) {
    std::vector<std::string> story;
    auto* popup =
        add(WzPopups::create(QUESTION, [&](Widget* b) { story.push_back(b->getName()); }));
    popup->setCloseCallback([&](CoverLayer* closing) {
        // The callback runs while the popup is still in the scene, so a new one can be added from
        // it.
        story.push_back(closing == popup && closing->isRunning() ? "closing" : "gone too soon");
        add(WzPopups::create(QUESTION));
    });

    // Pressing a button and letting go elsewhere is no answer.
    drag(find("btn_yes")->getWorldBox().center(), {320, 900});
    EXPECT_THAT(story, testing::IsEmpty());
    tap(find("btn_no"));
    EXPECT_THAT(story, testing::ElementsAre("btn_no", "closing"));
    // One child remains: the first popup is gone and its successor is there.
    EXPECT_EQ(scene()->getChildCount(), 1u);
    tap(find("btn_yes"));
    EXPECT_EQ(scene()->getChildCount(), 0u);
}

}  // namespace
