#pragma once

#include <string>

#include "Classes/Engine.h"
#include "tests/support/RenderTest.h"
#include "tools/playtest/scripted/ScriptedPlatform.h"

/// The game's services as they stand after a first launch: the screen fitted, nothing saved, the
/// scripted platform behind the bridges, and an empty scene running.
class GameTest : public RenderTest {
protected:
    static constexpr Size PHONE{1080, 1920};
    static constexpr Size TABLET{1536, 2048};

    /// The frame is 640×960.
    GameTest();
    ~GameTest() override;

    /// Changes to a frame of that many pixels, with a new empty scene.
    void fitScreen(Size frame);
    /// Lets every scene go and forgets all saved data that is not on the disk.
    static void restart();

    using EngineTest::tap;
    /// Taps the middle of the node. A null node fails the test.
    void tap(const Node* node);
    /// Presses and releases the back key.
    static void pressBackKey();

    /// The first T in the running scene, with that name if one is given.
    template <class T = Node>
    static T* find(const std::string& name = "") {
        if (!name.empty()) return scene()->findByName<T>(name);
        return static_cast<T*>(scene()->find([](Node& node) { return dynamic_cast<T*>(&node); }));
    }

    ScriptedPlatform platform;
};
