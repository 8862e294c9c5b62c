// How a tool answers a tap.

#include "Classes/libs/runtimetool/tool_effect/Puppet.h"

namespace {

// How high a hop goes; the scripts below pass it negated to send an image down instead of up.
constexpr float HOP = 30;

void swapBackToIcon(const Puppet& p) {
    p.show({p.icon});
    p.hide({p.select});
    unlock(p);
}

void showBothAndUnlock(const Puppet& p) {
    p.show({p.icon, p.select});
    unlock(p);
}

// Takes the lock but does not release it: `arrived` must do so or, when that is null, another hop
// started by the caller. The select image lands at the use image's home, not at its own.
void hopSelect(const Puppet& p, Puppet::Script arrived) {
    p.stopAndLock();
    p.brighten();
    p.show({p.icon, p.select});
    p.hop(p.select, p.home.useOrigin, HOP, arrived);
}

/// False when there is no use image to be seen.
bool hopUse(const Puppet& p) {
    p.stop();
    p.brighten();
    if (p.use->isVisible()) p.hop(p.use, p.home.useOrigin, HOP, unlock);
    return p.use->isVisible();
}

}  // namespace

struct Click_1 : Scripted<Click_1> {
    static inline const CreateDynamic Click_1gd{"Click_1", createRuntime};
    static void play(const Puppet& p) {
        // Locks only if a hop has started, because its landing is what unlocks. Without one the
        // tool would stay locked.
        if (hopUse(p)) p.tool.setActionLock(true);
    }
};

struct Click_2 : Scripted<Click_2> {
    static inline const CreateDynamic Click_2gd{"Click_2", createRuntime};
    static void play(const Puppet& p) {
        hopSelect(p, swapBackToIcon);
        // Has to follow hopSelect, which shows both images. swapBackToIcon brings the icon back on
        // landing.
        p.hide({p.icon});
    }
};

struct Click_3 : Scripted<Click_3> {
    static inline const CreateDynamic Click_3gd{"Click_3", createRuntime};
    static void play(const Puppet& p) {
        // Ends with the images bright and at rest; nothing moves, so no lock is needed.
        p.stop();
        p.brighten();
    }
};

struct Click_4 : Scripted<Click_4> {
    static inline const CreateDynamic Click_4gd{"Click_4", createRuntime};
    // The hop of Click_1 without the lock, so the result does not matter.
    static void play(const Puppet& p) { hopUse(p); }
};

struct ClickShadow_1 : Scripted<ClickShadow_1> {
    static inline const CreateDynamic ClickShadow_1gd{"ClickShadow_1", createRuntime};
    static void play(const Puppet& p) {
        hopSelect(p, nullptr);
        // Sets off with the select image's hop but goes down. Only this one has an arrival script,
        // so the tool is unlocked once.
        p.hop(p.icon, p.home.useOrigin, -HOP, showBothAndUnlock);
    }
};

struct ClickShadow_2 : Scripted<ClickShadow_2> {
    static inline const CreateDynamic ClickShadow_2gd{"ClickShadow_2", createRuntime};
    /// The use image hops up while the select image hops down, and the tool is free once both
    /// have landed.
    static void play(const Puppet& p) {
        p.stop();
        p.brighten();
        // Leaves before the lock is taken, since no hop would follow to release it.
        if (!p.use->isVisible()) return;
        p.tool.setActionLock(true);
        p.hop(p.use, p.home.useOrigin, HOP, [](const Puppet& landed) { landed.brighten(); });
        p.hop(p.select, p.home.selectOrigin, -HOP, unlock);
    }
};

struct ClickShadow_3 : Scripted<ClickShadow_3> {
    static inline const CreateDynamic ClickShadow_3gd{"ClickShadow_3", createRuntime};
    // Both images stay in sight after landing, whereas Click_2 goes back to the icon alone.
    static void play(const Puppet& p) { hopSelect(p, unlock); }
};
