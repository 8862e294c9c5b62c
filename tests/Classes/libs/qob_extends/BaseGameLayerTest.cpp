/*
 * Exercises BaseGameLayer through a subclass that writes down what reaches it: button and checkbox
 * names, and clock ticks. The fixture writes a small layout with a button nested two levels down,
 * and each test initialises the layer before adding it to the scene. They cover finding widgets,
 * failed loading, the drawing order of the layers, and what a pause does and does not hold back.
 */
#include "Classes/libs/qob_extends/BaseGameLayer.h"

#include <gmock/gmock.h>

#include "Classes/VisibleRect.h"
#include "engine/ui/Button.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

class Game : public namespaceWz::BaseGameLayer {
public:
    void uiButtonCallback(Widget* sender, TouchEventType type) override {
        // A tap also sends earlier events; counting only the end gives one entry per tap.
        if (type == TouchEventType::Ended) heard.push_back(sender->getName());
    }
    void uiCheckboxCallback(CheckBox* sender, CheckBoxEventType type) override {
        heard.push_back(sender->getName() + (type == CheckBoxEventType::Selected ? " on" : " off"));
    }
    int getLevelScore() override { return 0; }
    int getLevelEvaluation() override { return 0; }
    bool isGameSuccess() override { return false; }
    void timeUpdate(float) override { ++ticks; }

    std::vector<std::string> heard;
    int ticks = 0;
};

class GameLayer : public GameTest {
protected:
    GameLayer() {
        writePicture("red.png", picture({"R"}, 80));
        writePicture("blue.png", picture({"B"}, 80));
        writeAsset("ui.ExportJson", R"({"children": [
            {"type": "panel", "name": "panel", "size": [640, 480], "children": [
                {"type": "image", "frame": "red.png", "x": 100, "y": 100, "children": [
                    {"type": "button", "name": "deep", "frame": "red.png", "x": 40, "y": 40}]}]},
            {"type": "checkbox", "name": "box", "frame": "red.png", "checkedFrame": "blue.png",
             "x": 300, "y": 100}]})");
    }

    // The reference keeps the layer alive while a test takes it out of the scene and adds it
    // again.
    Ptr<Game> game = makeRef<Game>();
};

TEST_F(GameLayer, ButtonsAndCheckBoxesAtAnyDepthReportToTheLayer) {
    ASSERT_TRUE(game->initWithUI("ui.ExportJson", false));
    add(game.get());
    tap(game->findUIChildByName<Button>("deep"));
    tap(game->findUIChildByName("box"));
    tap(game->findUIChildByName("box"));
    EXPECT_THAT(game->heard, ElementsAre("deep", "box on", "box off"));
    // The panel exists, but it is not a button, so the typed search gives null just as an unknown
    // name does.
    EXPECT_EQ(game->findUIChildByName<Button>("panel"), nullptr);
    EXPECT_EQ(game->findUIChildByName("nothing"), nullptr);
    wait(2);
    EXPECT_EQ(game->ticks, 0);
}

TEST_F(GameLayer, ALayoutThatCannotBeLoadedFails) {
    EXPECT_FALSE(game->initWithFile("ui.ExportJson")) << "a game layer takes initWithUI";
    EXPECT_FALSE(game->initWithUI("missing.ExportJson", true));
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_FALSE(game->initWidget(""));
    EXPECT_EQ(game->findUIChildByName("deep"), nullptr);
}

TEST_F(GameLayer, TheBackgroundIsOneCentredPictureBelowContentAndUi) {
    fitScreen(TABLET);
    game->initWithUI("", false);
    add(game.get());
    // At x = 375 both pictures overlap and white wins, so the UI layer is above the content even
    // with an order of -5. At 365 green covers the background, and at 355 the background shows
    // alone.
    game->addToUILayer(spriteOf(picture({"W"}), {370, 480}), -5);
    game->addToContentLayer(spriteOf(picture({"GG"}), {360, 480}), -1);
    game->setBackground("missing.png");
    EXPECT_EQ(takeErrors().size(), 1u);
    game->setBackground("red.png");
    game->setBackground("blue.png");

    capture();
    EXPECT_TRUE(isNear(paintedBox().center(), VisibleRect::center(), 1));
    EXPECT_EQ(at(355, 485), BLUE);
    EXPECT_EQ(at(365, 485), GREEN);
    EXPECT_EQ(at(375, 485), WHITE);
    // Setting a picture replaces the previous one, and the failed attempt leaves no node behind.
    EXPECT_EQ(game->getBgLayer()->getChildCount(), 1u);
}

TEST_F(GameLayer, TheClockStopsInAPauseAndStartsAFullSecondAfterIt) {
    game->initWithUI("", true);
    add(game.get());
    wait(1.5);
    EXPECT_FALSE(game->resumeGame());
    // The clock is already running. A second timer beside it would bring the count to 3 by 2.75
    // seconds instead of 2.
    game->setTimeUpdateEnable(true);
    wait(1.25);
    EXPECT_EQ(game->ticks, 2);

    EXPECT_TRUE(game->pauseGame());
    EXPECT_FALSE(game->pauseGame());
    wait(3);
    EXPECT_TRUE(game->resumeGame());
    // If the part of a second before the pause still counted, a tick would fall within these 0.9
    // seconds. The next one comes only after a full second.
    wait(0.9);
    EXPECT_EQ(game->ticks, 2);
    wait(0.2);
    EXPECT_EQ(game->ticks, 3);
}

TEST_F(GameLayer, APauseHoldsTheLayersOwnTimersAndTouchesEvenAcrossReentering) {
    game->initWithUI("ui.ExportJson", true);
    game->scheduleOnce("own", 0.5f, [this](float) { game->heard.push_back("timer"); });
    game->runAfter(0.5f, [this] { game->heard.push_back("action"); });
    game->addTouchListener({.began = [this](const Touch&) {
        game->heard.push_back("touch");
        return true;
    }});
    add(game.get());
    game->pauseGame();
    // Without cleanup the timers and actions survive the removal. Entering the scene again must
    // not wake what the pause holds.
    game->removeFromParent(false);
    add(game.get());

    tap({500, 800});
    tap(find("deep"));
    wait(2);
    EXPECT_EQ(game->ticks, 0);
    EXPECT_TRUE(game->resumeGame());
    tap({500, 800});
    wait(0.6);
    // The pause leaves the button and the action running, so they come first. The listener and the
    // scheduled timer are heard only after resuming, and the first tap at that place is lost.
    EXPECT_THAT(game->heard, ElementsAre("deep", "action", "touch", "timer"));
}

}  // namespace
