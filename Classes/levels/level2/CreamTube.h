#pragma once

#include <functional>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/libs/qob_extends/WzArmature.h"

namespace level2 {

/// A scene's member for the cream step: the skeleton "bb" loses its cap, and is squeezed out by
/// rubbing it.
class CreamTube {
public:
    /// The turn that stands the tube upright: its skeleton leans it by 52 degrees.
    static constexpr float UPRIGHT = -52;

    struct Use {
        Vec2 position;
        /// Added to the lean that the tube has of its own.
        float turn = 0;
        float scale = 1;
        /// Where the stars appear at the end.
        Vec2 wound;
        std::function<void()> onRub = {};
        std::function<void()> onSqueezedOut = {};
    };

    explicit CreamTube(CustomLevelLayer& scene) : _scene(scene) {}

    /// For when the tool has left the hand. It finishes the step.
    void start(WzTool* tool, Use use);

private:
    void onCreamMovementEvent();
    bool onCreamTouchBegan(const Touch& touch) const;
    void onCreamTouchMoved();
    void onCreamFrameEvent();
    void waitForRubbing();
    void putAway();
    void onCreamDone();

    CustomLevelLayer& _scene;
    Use _use;
    Weak<WzTool> _tool;
    Weak<namespaceWz::WzArmature> _tube;
    Weak<Sprite> _hand;
};

}  // namespace level2
