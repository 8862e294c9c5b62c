// What a tool does as the finger comes down on it.

#include "Classes/libs/runtimetool/tool_effect/Puppet.h"

namespace {

constexpr int DIMMED_ICON = 150;
constexpr int DIMMED_SELECT = 160;

}  // namespace

struct BeforeEffect_None : Scripted<BeforeEffect_None> {
    static inline const CreateDynamic BeforeEffect_Nonegd{"BeforeEffect_None", createRuntime};
    // Does nothing, so the images stay just as the default or after effect left them.
    static void play(const Puppet&) {}
};

struct Before_1 : Scripted<Before_1> {
    static inline const CreateDynamic Before_1gd{"Before_1", createRuntime};
    static void play(const Puppet& p) {
        p.stop();
        // The icon goes out of sight here; the select image keeps the tool's place while the use
        // image glides to the finger. The lift is what lowerSelect in the after effects takes
        // back.
        p.showOnly({p.select, p.use});
        p.lift();
        p.glideToTouch();
    }
};

struct Before_2 : Scripted<Before_2> {
    static inline const CreateDynamic Before_2gd{"Before_2", createRuntime};
    // A second registered name for the same script.
    static void play(const Puppet& p) { Before_1::play(p); }
};

struct Before_3 : Scripted<Before_3> {
    static inline const CreateDynamic Before_3gd{"Before_3", createRuntime};
    static void play(const Puppet& p) {
        p.stop();
        // On a regrab the icon keeps the opacity it has.
        if (!p.regrab) p.icon->setOpacity(DIMMED_ICON);
    }
};

struct BeforeEffect_3 : Scripted<BeforeEffect_3> {
    static inline const CreateDynamic BeforeEffect_3gd{"BeforeEffect_3", createRuntime};
    static void play(const Puppet& p) {
        p.stop();
        p.showOnly({p.select, p.use});
        // With no offset the image hops twice on the spot, 30 high, and ends where it began. It
        // runs under the glide's tag, so stopping the glide by tag ends the hops too.
        p.use->runAction(act::jumpBy(0.5f, {}, 30, 2), Tool::GLIDE_TAG);
    }
};

struct BeforeNext : Scripted<BeforeNext> {
    static inline const CreateDynamic BeforeNextgd{"BeforeNext", createRuntime};
    static void play(const Puppet& p) {
        p.stop();
        p.hide({p.icon});
        // Dimmed before it is shown, and brought back to 255 by AfterNext.
        p.select->setOpacity(DIMMED_SELECT);
        p.show({p.select});
    }
};
