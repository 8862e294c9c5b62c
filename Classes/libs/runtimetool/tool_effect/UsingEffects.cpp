// How a tool comes into the hand, once the touch has become a hold or a drag.

#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_effect/Puppet.h"
#include "engine/scene/Director.h"

namespace {

constexpr float QUICK = 0.15f;
constexpr float SLOW = 0.3f;

/// True when it makes the tool the active one. A fresh touch on the active tool ends that instead.
bool activate(const Puppet& p) {
    // An active tool isn't entered twice: with regrab it stays active and its running actions go
    // on, without regrab it is put away. Either way the false tells the caller to leave the images
    // alone.
    if (p.isActive()) {
        if (!p.regrab) ToolManager::getInstance()->exitActive();
        return false;
    }
    p.stop();
    ToolManager::getInstance()->enterActive(&p.tool);
    return true;
}

void turnFromIcon(const Puppet& p, float degrees) {
    p.stop();
    // Comes after the stop, since a fade cut short would leave the icon partly transparent.
    p.brighten();
    p.turnToTouch(SLOW, degrees);
}

/// The use image comes out, and the select image fades from the tray.
void leaveFadingSelect(const Puppet& p, float seconds) {
    p.stop();
    // The select image's own visibility isn't touched, so its fade is seen only if it was showing
    // before.
    p.show({p.icon, p.use});
    p.select->runAction(act::fadeOut(seconds));
}

/// The use image comes out, and the default image fades from the tray.
void leaveFadingIcon(const Puppet& p, float seconds) {
    p.stop();
    // The select image is hidden at once here, and only the icon leaves gradually. Its fade starts
    // from the opacity it has, which isn't reset first.
    p.showOnly({p.icon, p.use});
    p.icon->runAction(act::fadeOut(seconds));
}

}  // namespace

struct Using_1 : Scripted<Using_1> {
    static inline const CreateDynamic Using_1gd{"Using_1", createRuntime};
    static void play(const Puppet& p) {
        p.stop();
        p.showOnly({p.use});
        p.glideToTouch();
    }
};

struct Using_2 : Scripted<Using_2> {
    static inline const CreateDynamic Using_2gd{"Using_2", createRuntime};
    static void play(const Puppet& p) {
        // Undoes an earlier fade, because the icon stays in the tray while the use image is out.
        p.brighten();
        p.showOnly({p.icon, p.use});
        p.glideToTouch();
    }
};

struct Using_3 : Scripted<Using_3> {
    static inline const CreateDynamic Using_3gd{"Using_3", createRuntime};
    static void play(const Puppet& p) {
        // On false nothing more may run: lift would otherwise start another endless sway on a tool
        // that is already held or was just put away.
        if (!activate(p)) return;
        p.showOnly({p.select, p.use});
        p.glideToTouch();
        p.lift();
    }
};

struct Using_4 : Scripted<Using_4> {
    static inline const CreateDynamic Using_4gd{"Using_4", createRuntime};
    static void play(const Puppet& p) { turnFromIcon(p, -90); }
};

struct Using_5 : Scripted<Using_5> {
    static inline const CreateDynamic Using_5gd{"Using_5", createRuntime};
    static void play(const Puppet& p) { turnFromIcon(p, -45); }
};

struct Using_6 : Scripted<Using_6> {
    static inline const CreateDynamic Using_6gd{"Using_6", createRuntime};
    static void play(const Puppet& p) {
        p.stop();
        p.showOnly({p.use});
        p.turnToTouch(SLOW, -45);
    }
};

struct UsingShadow_3 : Scripted<UsingShadow_3> {
    static inline const CreateDynamic UsingShadow_3gd{"UsingShadow_3", createRuntime};
    static void play(const Puppet& p) {
        // The fade lasts exactly as long as the turn, 0.15 seconds, so tray and hand finish
        // together.
        leaveFadingSelect(p, QUICK);
        p.turnToTouch(QUICK, -45);
    }
};

struct UsingShadow_4 : Scripted<UsingShadow_4> {
    static inline const CreateDynamic UsingShadow_4gd{"UsingShadow_4", createRuntime};
    static void play(const Puppet& p) {
        p.stop();
        // Visibility alone wouldn't bring back a use image that an earlier fade had left
        // transparent.
        p.use->setOpacity(255);
        p.show({p.use});
        p.hide({p.select});
        p.icon->runAction(act::fadeOut(SLOW));
        p.glideToTouch();
    }
};

struct UsingShadow_5 : Scripted<UsingShadow_5> {
    static inline const CreateDynamic UsingShadow_5gd{"UsingShadow_5", createRuntime};
    static void play(const Puppet& p) {
        leaveFadingSelect(p, QUICK);
        p.use->setOpacity(255);
        // Goes to the tool directly, because glideToTouch always passes true.
        p.tool.moveUseToTouchPos(false);
    }
};

struct UsingShadow_6 : Scripted<UsingShadow_6> {
    static inline const CreateDynamic UsingShadow_6gd{"UsingShadow_6", createRuntime};
    static void play(const Puppet& p) {
        // The fade takes 0.3 seconds, twice as long as the turn, so the select image is still
        // fading when the use image has turned.
        leaveFadingSelect(p, SLOW);
        p.turnToTouch(QUICK, 45);
    }
};

struct UsingShadow_7 : Scripted<UsingShadow_7> {
    static inline const CreateDynamic UsingShadow_7gd{"UsingShadow_7", createRuntime};
    static void play(const Puppet& p) {
        leaveFadingIcon(p, SLOW);
        p.turnToTouch(SLOW, -45);
    }
};

struct UsingShadow_8 : Scripted<UsingShadow_8> {
    static inline const CreateDynamic UsingShadow_8gd{"UsingShadow_8", createRuntime};
    static void play(const Puppet& p) {
        leaveFadingIcon(p, QUICK);
        p.turnToTouch(QUICK, 45);
    }
};

struct UsingShadow_9 : Scripted<UsingShadow_9> {
    static inline const CreateDynamic UsingShadow_9gd{"UsingShadow_9", createRuntime};
    static void play(const Puppet& p) {
        leaveFadingIcon(p, SLOW);
        p.turnToTouch(QUICK, -120);
    }
};

/// The use image appears in the middle of the screen.
struct UsingShadow_10 : Scripted<UsingShadow_10> {
    static inline const CreateDynamic UsingShadow_10gd{"UsingShadow_10", createRuntime};
    static void play(const Puppet& p) {
        if (!activate(p)) return;
        // The use image is placed in the tool's own coordinates, so the window's centre has to be
        // converted.
        p.use->setPosition(p.tool.convertToNodeSpace(Director::get().getWinSize().center()));
        p.show({p.select, p.use});
        // Rise and sway run side by side, unlike in lift, where the sway waits for the rise. The
        // target is counted from home, so repeated uses don't raise it further.
        p.select->runAction(act::moveTo(0.4f, p.home.selectOrigin + Vec2(0, 40)));
        p.select->runAction(p.wiggle(20, 0.5f));
        // The icon is gone after 0.6 seconds, so the last 0.2 seconds of its sinking aren't seen.
        p.icon->runAction(act::moveTo(0.8f, p.home.defaultOrigin + Vec2(0, -5)));
        p.icon->runAction(act::fadeOut(0.6f));
    }
};

struct UsingShadow_11 : Scripted<UsingShadow_11> {
    static inline const CreateDynamic UsingShadow_11gd{"UsingShadow_11", createRuntime};
    static void play(const Puppet& p) {
        leaveFadingSelect(p, QUICK);
        p.turnToTouch(QUICK, -90);
    }
};

struct UsingShadow_20 : Scripted<UsingShadow_20> {
    static inline const CreateDynamic UsingShadow_20gd{"UsingShadow_20", createRuntime};
    static void play(const Puppet& p) {
        // Calls play rather than execute, so that both steps work on the same puppet.
        Using_1::play(p);
        p.showShadow(false);
    }
};
