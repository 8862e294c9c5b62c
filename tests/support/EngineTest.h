#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"

/// A running, empty scene with a throw-away data folder, a fixed seed and nothing to draw on.
/// Assets are the baked ones until `writeAsset` is used. An error line that the test has not
/// taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// The running scene.
    static engine::Scene* scene();
    /// Adds the node to the running scene and answers it.
    template <class T>
    static T* add(T* node, int z = 0) {
        scene()->addChild(node, z);
        return node;
    }

    static void step(int steps = 1);
    static void wait(double seconds);

    /// The finger, in world points. Each of these takes one step.
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void release();
    void tap(engine::Vec2 point);
    /// Moves the pressed finger there, about 8 points a step.
    void slideTo(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);

    /// Writes a file below a throw-away asset root, which from then on stands in for the real one.
    void writeAsset(const std::string& path, const std::string& bytes);
    /// Lets a copy of a real asset, changed by `edit`, stand in for it, with all the other real
    /// assets beside it. An edit that changes nothing fails the test.
    void changeAsset(const std::string& path, const std::function<std::string(std::string)>& edit);
    const std::string& tempFolder() const { return _tempFolder; }

    /// The error lines since the last call.
    std::vector<std::string> takeErrors();
    std::vector<std::string> debugLines;
    /// The path of every effect and piece of music that started.
    std::vector<std::string> sounds;

private:
    std::string _tempFolder;
    std::string _realAssetRoot;
    std::vector<std::string> _errors;
    engine::Vec2 _finger;
};

namespace engine {
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
}  // namespace engine

/// For EXPECT_TRUE: whether two points lie within the tolerance of each other.
testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 expected,
                                float tolerance = 0.01f);
