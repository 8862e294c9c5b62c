#pragma once

#include <initializer_list>

#include "Classes/libs/runtimetool/tool_core/Tool.h"
#include "Classes/libs/runtimetool/tool_effect/Effect.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"

/// A tool as an effect sees it, and the vocabulary that effects are written in. Callbacks may keep
/// a copy, since they run on the tool's own images and end with them.
struct Puppet {
    using Images = std::initializer_list<Sprite*>;
    using Script = void (*)(const Puppet&);

    Puppet(Tool& tool, bool regrab);

    Tool& tool;
    Sprite* icon;  ///< The default image.
    Sprite* select;
    Sprite* use;
    Tool::Origins home;
    bool regrab;

    static void show(Images images);
    static void hide(Images images);
    /// Shows these of the three images, and hides the others.
    void showOnly(Images images) const;
    void showShadow(bool shown) const;
    /// Makes the default image opaque again.
    void brighten() const { icon->setOpacity(255); }
    /// Lays the image's point at these fractions on the tool's.
    void align(Sprite* image, Vec2 fractions) const;

    void stop() const { tool.stopToolAction(); }
    /// Stops the tool, and keeps touches and effects from it until `unlock`.
    void stopAndLock() const;
    bool isActive() const;

    void glideToTouch() const { tool.moveUseToTouchPos(true); }
    /// The glide gives way to the finger; the turn goes on.
    void turnToTouch(float seconds, float degrees) const;
    /// The select image rises and begins to sway.
    void lift() const;
    void blink() const;
    /// Swings to either side and back, for ever.
    static Action wiggle(float degrees, float secondsToSide);

    /// The image comes to rest by that action, and then `arrived` runs.
    void settle(Sprite* image, const Action& action, Script arrived = nullptr) const;
    /// The use image goes home, and then `arrived` runs.
    void flyHome(float seconds, Script arrived = nullptr) const;
    /// The same, turning upright on the way.
    void flyHomeUpright(float seconds, Script arrived) const;
    /// The image hops twice and lands there.
    void hop(Sprite* image, Vec2 landing, float height, Script arrived = nullptr) const;
};

inline void unlock(const Puppet& p) {
    p.tool.setActionLock(false);
}

/// An effect that is written as a script, its static `play`.
template <class Self>
class Scripted : public Runtime<Self, Effect> {
public:
    void execute(Tool* tool, bool regrab) override { Self::play(Puppet(*tool, regrab)); }
};
