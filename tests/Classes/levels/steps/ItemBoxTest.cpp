/*
 * Drives an ItemBox inside a small scene that forwards button events and unlock calls to it. Each
 * open() fills the box anew, and the tests read the outcome from the buttons' tags, the saved data
 * and the positions recorded on use. Unlocks go through coins, a scripted video or a posted
 * notification, and a restart shows which of them were saved.
 */
#include "Classes/levels/steps/ItemBox.h"

#include "Classes/SavedData.h"
#include "Classes/levels/steps/Handling.h"
#include "engine/core/Notifications.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/GameTest.h"

using steps::ItemBox;

namespace {

/// Five designs, of which two are free. A use closes the box.
class BoxScene : public CustomLevelLayer {
public:
    bool init() override {
        if (!initWithUI("UI/level_5.ExportJson")) return false;
        box.build(*this);
        return true;
    }
    void open(const std::string& keys, bool offersVideo = true) {
        box.fill({.key = ItemBox::numbered(keys),
                  .picture = [](int) { return "icon_heart.png"; },
                  .freeCount = 2,
                  .offersVideo = offersVideo,
                  .onUse =
                      [this](int position) {
                          // Positions count from zero, so using the fifth design records 4.
                          used.push_back(position);
                          box.setVisible(false);
                      }});
        box.setVisible(true);
    }
    void uiButtonCallback(Widget* sender, TouchEventType type) override {
        // The box is asked first; only what it does not take, such as other buttons, goes to the
        // base class.
        if (!box.press(sender, type)) CustomLevelLayer::uiButtonCallback(sender, type);
    }
    void unlockTool(SpaTool*, bool) override { box.unlockPending(); }
    void unlockPopTool(const Value& position) override { box.unlock(position); }
    int getSceneIndex() const override { return 0; }

    ItemBox box;
    std::vector<int> used;
};

class ItemBoxTest : public GameTest {
protected:
    void open(const std::string& keys = "plaster_") {
        SpriteFrameCache::get().addSheet("Levels/universal_images.plist");
        level = createRef<BoxScene>();
        scene()->addChild(level);
        level->open(keys);
    }
    // The restart discards the scene but not the saved data, so the screen and the level are set
    // up again.
    void reopenAfterRestart() {
        restart();
        fitScreen(PHONE);
        open();
    }
    Button* design(size_t number) const { return level->box.getButtons().at(number - 1); }
    /// A sign for each design: '-' usable, 'v' for a video, 'c' for coins.
    std::string offers() const {
        std::string signs;
        for (Button* button : level->box.getButtons()) {
            // The tag is used as an index: 0 gives '-', 1 gives 'v' and 2 gives 'c'. A usable
            // design carries no badge node, the others exactly one.
            signs += "-vc"[button->getTag()];
            EXPECT_EQ(button->getChildren().size(), signs.back() == '-' ? 0u : 1u) << signs;
        }
        return signs;
    }

    Weak<BoxScene> level;
};

TEST_F(ItemBoxTest, BadgesFollowTheSavedDataAndTheNetworkOfEachFill) {
    // The key's mere presence with some text unlocks the design, so the fourth shows as usable
    // beside the two free ones.
    setEncString("plaster_4", "any text");
    open();
    EXPECT_EQ(offers(), "--c-c");
    EXPECT_FALSE(find("items_6")->isVisible());

    // Going online changes nothing until the next fill. With offersVideo false, coins are asked
    // for even online.
    platform.online = true;
    level->open("binder_");
    EXPECT_EQ(offers(), "--vvv");
    level->open("plaster_", false);
    EXPECT_EQ(offers(), "--c-c");
}

TEST_F(ItemBoxTest, CoinsUnlockTheDesignLastPressedForGood) {
    // An unlock costs 300: 599 pays for one and leaves 299, a coin short of the second.
    setEncIntDefault(saved::COINS, 599);
    setEncIntDefault(saved::GEMS, 20);
    open();
    tap(design(3));
    tap(find("btn_close"));
    // Design 3 was pressed first but its popup was closed, so the coins must go to design 5.
    tap(design(5));
    tap(find("btn_yellow_l"));
    EXPECT_EQ(offers(), "--cc-");
    EXPECT_TRUE(level->used.empty());

    tap(design(4));
    tap(find("btn_yellow_l"));
    EXPECT_EQ(offers(), "--cc-") << "a coin short";

    reopenAfterRestart();
    EXPECT_EQ(saved::coins(), 299);
    EXPECT_EQ(offers(), "--cc-");
    tap(design(5));
    EXPECT_EQ(level->used, std::vector{4});
}

TEST_F(ItemBoxTest, OnlyAVideoWatchedToItsEndUnlocksItsDesignForGood) {
    platform.online = true;
    setEncIntDefault(saved::COINS, 300);
    open();
    // This video opens but is closed early, which must not count as watched.
    platform.video.script = ScriptedAds::Script::Opens;
    tap(design(3));
    wait(1);
    platform.video.close();
    wait(1);
    EXPECT_EQ(offers(), "--vvv");

    platform.video.script = ScriptedAds::Script::PlaysThrough;
    tap(design(4));
    wait(2);
    EXPECT_EQ(offers(), "--v-v");

    platform.online = false;
    reopenAfterRestart();
    EXPECT_EQ(saved::coins(), 300);
    EXPECT_EQ(offers(), "--c-c");
}

TEST_F(ItemBoxTest, AnUnlockThatNamesNoDesignIsIgnored) {
    open();
    // Nothing, text, one below the range and one past its end, as five designs have positions 0 to
    // 4.
    for (const Value& position : {Value(), Value("3"), Value(-1), Value(5)}) {
        Notifications::post(CustomLevelLayer::UNLOCK_TOOL, position);
    }
    EXPECT_EQ(offers(), "--ccc");
    // Design 1 is free, so its badge would not betray a wrong unlock at position 0; the saved
    // marks are checked as well.
    EXPECT_FALSE(saved::isMarked("plaster_1") || saved::isMarked("plaster_6"));
}

}  // namespace
