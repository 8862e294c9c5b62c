// How a tool goes back to its tray.

#include "Classes/AudioHelper.h"
#include "Classes/libs/runtimetool/tool_effect/Puppet.h"

namespace {

constexpr float FLIGHT = 0.5f;
constexpr const char* LANDING_SOUND = "Sounds/Level1/large_metal_clippers.mp3";

// What happens on arrival

void land(const Puppet& p) {
    p.hide({p.use});
    p.show({p.icon});
    unlock(p);
}

void landWithClink(const Puppet& p) {
    land(p);
    // The tool may be hidden by the time it lands. It is then put back and unlocked all the same,
    // but without the sound.
    if (p.tool.isVisible()) playSound(LANDING_SOUND);
}

void landWithShadow(const Puppet& p) {
    landWithClink(p);
    p.showShadow(true);
}

void landWithSelect(const Puppet& p) {
    land(p);
    // A before effect can leave the select image dimmed, as BeforeNext does, so it gets its full
    // opacity back before it is shown.
    p.select->setOpacity(255);
    p.show({p.select});
}

/// The use image vanishes, and the select image that was lifted sinks back.
void lowerSelect(const Puppet& p) {
    // Hidden before it sets off, so its way home is not seen.
    p.hide({p.use});
    p.flyHome(0.3f);
    // Turning takes 0.3 seconds and sinking 0.5, so the select image needs 0.8 in all, against 0.3
    // for the flight home. That is why `land` is tied to this action and not to the flight.
    const Action sink = act::sequence(act::rotateTo(0.3f, 0),
                                      act::moveTo(FLIGHT, p.home.selectOrigin), act::hide());
    p.settle(p.select, sink, land);
}

}  // namespace

struct After_1 : Scripted<After_1> {
    static inline const CreateDynamic After_1gd{"After_1", createRuntime};
    static void play(const Puppet& p) {
        // The lock taken here is released by `land` at the end of lowerSelect. A script that locks
        // needs an arrival step that unlocks, or the tool stays locked.
        p.stopAndLock();
        lowerSelect(p);
    }
};

struct After_2 : Scripted<After_2> {
    static inline const CreateDynamic After_2gd{"After_2", createRuntime};
    static void play(const Puppet& p) {
        p.stopAndLock();
        p.flyHome(FLIGHT, landWithClink);
    }
};

struct After_3 : Scripted<After_3> {
    static inline const CreateDynamic After_3gd{"After_3", createRuntime};
    static void play(const Puppet& p) {
        // Takes no lock and gives the flight no arrival script, so no image is swapped when the
        // use image is back.
        p.stop();
        p.brighten();
        p.flyHome(FLIGHT);
    }
};

struct After_4 : Scripted<After_4> {
    static inline const CreateDynamic After_4gd{"After_4", createRuntime};
    static void play(const Puppet& p) {
        // A tool that is still active is left as it is.
        if (p.isActive()) return;
        p.stop();
        lowerSelect(p);
    }
};

struct After_5 : Scripted<After_5> {
    static inline const CreateDynamic After_5gd{"After_5", createRuntime};
    static void play(const Puppet& p) {
        p.stopAndLock();
        p.brighten();
        // Arrival only unlocks. The use image stays in sight, as suits a tray where it is shown at
        // rest; After_6 lands with `land` instead, which swaps it for the icon.
        p.flyHomeUpright(FLIGHT, unlock);
    }
};

struct After_6 : Scripted<After_6> {
    static inline const CreateDynamic After_6gd{"After_6", createRuntime};
    static void play(const Puppet& p) {
        p.stopAndLock();
        p.brighten();
        p.flyHomeUpright(FLIGHT, land);
    }
};

struct AfterShadow_1 : Scripted<AfterShadow_1> {
    static inline const CreateDynamic AfterShadow_1gd{"AfterShadow_1", createRuntime};
    static void play(const Puppet& p) {
        p.stopAndLock();
        // The fade lasts as long as the flight, so the icon has come up by the time landWithSelect
        // shows it together with the select image.
        p.settle(p.icon, act::fadeIn(0.3f));
        p.flyHomeUpright(0.3f, landWithSelect);
    }
};

struct AfterShadow_2 : Scripted<AfterShadow_2> {
    static inline const CreateDynamic AfterShadow_2gd{"AfterShadow_2", createRuntime};
    static void play(const Puppet& p) {
        if (p.isActive()) return;
        p.stop();
        p.hide({p.use});
        p.flyHome(0.2f);
        // Nothing here locks the tool, so none of the three movements needs a script to unlock it.
        // The select image is home after 0.2 + 0.2 = 0.4 seconds. The icon is in place after 0.5
        // but goes on fading in until 0.9.
        p.settle(p.select,
                 act::sequence(act::rotateTo(0.2f, 0), act::moveTo(0.2f, p.home.selectOrigin)));
        p.settle(p.icon,
                 act::together(act::moveTo(FLIGHT, p.home.defaultOrigin), act::fadeIn(0.9f)));
    }
};

struct AfterShadow_4 : Scripted<AfterShadow_4> {
    static inline const CreateDynamic AfterShadow_4gd{"AfterShadow_4", createRuntime};
    static void play(const Puppet& p) {
        // Goes first because it begins by stopping what runs. Its flight also does the unlocking,
        // so the fade needs no script.
        After_5::play(p);
        p.settle(p.select, act::fadeIn(0.3f));
    }
};

struct AfterShadow_20 : Scripted<AfterShadow_20> {
    static inline const CreateDynamic AfterShadow_20gd{"AfterShadow_20", createRuntime};
    static void play(const Puppet& p) {
        p.stopAndLock();
        // The shadow comes back only on arrival, after the icon has replaced the use image.
        p.flyHome(FLIGHT, landWithShadow);
    }
};

struct AfterNext : Scripted<AfterNext> {
    static inline const CreateDynamic AfterNextgd{"AfterNext", createRuntime};
    static void play(const Puppet& p) {
        p.stop();
        p.brighten();
        // Undoes BeforeNext without a flight: the select image goes from 160 back to 255 and is
        // hidden, the icon returns and the blinking of DefaultNext starts again.
        p.select->setOpacity(255);
        p.show({p.icon});
        p.hide({p.select});
        p.blink();
    }
};
