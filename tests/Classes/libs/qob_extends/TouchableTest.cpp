/*
 * Checks which of two overlapping nodes takes a touch, and what disabling or cleaning up a node
 * does to its listeners. listen() installs callbacks that append to one string shared by the whole
 * test. heardOfATapAt() taps and empties that string, so each expectation sees the calls of its
 * own tap, in order.
 */
#include "Classes/libs/qob_extends/WzArmature.h"
#include "Classes/libs/qob_extends/WzTouchableSprite.h"
#include "engine/input/Input.h"
#include "engine/skeleton/ArmatureStore.h"
#include "tests/support/GameTest.h"

using namespace namespaceWz;

namespace {

class TouchableNodes : public GameTest {
protected:
    /// The node takes touches left of `limit`, and notes its name with each phase.
    template <class T>
    void listen(T* node, const std::string& name, float limit) {
        // The text is joined here and kept by value, so the callback needs none of listen()'s
        // arguments after it returns.
        const auto note = [this, name](const char* phase) {
            return [this, line = name + phase](const Touch&) { heard += line; };
        };
        const auto began = [limit](const Touch& touch) { return touch.location.x < limit; };
        node->setTouchEnable(began, note(" moved, "), note(" ended"), note(" cancelled"));
    }
    std::string heardOfATapAt(float x) {
        tap({x, 100});
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(TouchableNodes, TheTopmostThatWantsATouchSwallowsIt) {
    writeAsset("arm.ExportJson", R"({"name": "arm", "sheets": [], "bones": [{"name": "a"}],
                                     "movements": []})");
    ArmatureStore::add("arm.ExportJson");
    auto* arm = add(WzArmature::create("arm"));
    listen(arm, "arm", 400);
    listen(add(WzTouchableSprite::create()), "sprite", 200);

    // At 100 both nodes want the touch and the sprite, added later, wins. At 300 the sprite
    // refuses, as 300 is not below 200, and the arm gets it.
    EXPECT_EQ(heardOfATapAt(100), "sprite ended");
    EXPECT_EQ(heardOfATapAt(300), "arm ended");
    press({100, 100});
    // 300 is past the sprite's limit, but the limit counts only when a touch begins.
    moveTo({300, 100});
    Input::cancelTouch();
    EXPECT_EQ(std::exchange(heard, ""), "sprite moved, sprite cancelled");

    arm->disableTouch();
    EXPECT_EQ(heardOfATapAt(300), "");
}

TEST_F(TouchableNodes, DisablingRemovesOnlyTheNewestListenerAndIsSafeAfterCleanUp) {
    auto* sprite = add(WzTouchableSprite::create());
    listen(sprite, "old", 200);
    listen(sprite, "new", 400);
    sprite->setTouchDisable();
    // With no listen() in between, this second call removes nothing: "old" still answers at 100.
    sprite->setTouchDisable();
    EXPECT_EQ(heardOfATapAt(300), "");
    EXPECT_EQ(heardOfATapAt(100), "old ended");

    listen(sprite, "last", 400);
    sprite->cleanup();
    step();
    sprite->setTouchDisable();
    EXPECT_EQ(heardOfATapAt(100), "");
}

TEST_F(TouchableNodes, WhatIsNotLoadedGivesNull) {
    EXPECT_EQ(WzArmature::create("nobody"), nullptr);
    EXPECT_EQ(WzTouchableSprite::create("missing.png"), nullptr);
    EXPECT_EQ(WzTouchableSprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(takeErrors().size(), 3u);
}

}  // namespace
