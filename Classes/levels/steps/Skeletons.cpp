/*
 * Lets tools' skeletons act out steps, with each stage started from the handler of the one before.
 * `playThen` starts a movement and hands its end to a callback, `cue` holds that movement at its
 * start, and `advanceByTaps` turns frame events into pauses that a tap ends. `inject` joins them:
 * the syringe plays in, waits, is tapped through "action", and its removal leads to `finishStep`.
 */
#include "Classes/levels/steps/Skeletons.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/levels/steps/Sounds.h"

namespace steps {
namespace {

constexpr float MOMENT = 0.2f;

}  // namespace

WzArmature* showSkeleton(CustomLevelLayer& scene, const std::string& name, Vec2 position) {
    auto* skeleton = WzArmature::create(name);
    if (!skeleton) return nullptr;
    skeleton->setPosition(position);
    scene.add2ToolsLayer(skeleton, IN_USE_Z);
    return skeleton;
}

void showDisplay(Armature* skeleton, const std::string& bone, bool visible) {
    if (Sprite* display = skeleton->getDisplay(bone)) display->setVisible(visible);
}

bool isOnBone(const Armature* skeleton, const std::string& bone, const Touch& touch) {
    const Sprite* display = skeleton->getDisplay(bone);
    return display && display->containsWorldPoint(touch.location);
}

void playThen(Armature* skeleton, const std::string& movement, std::function<void()> then) {
    skeleton->getAnimation().play(movement, Loop::Once);
    skeleton->getAnimation().setCompleteHandler(std::move(then));
}

void cue(Armature* skeleton, const std::string& movement, std::function<void()> then) {
    playThen(skeleton, movement, std::move(then));
    skeleton->getAnimation().pause();
}

void resumeSoon(Armature* skeleton, std::function<void()> onResume) {
    skeleton->runAfter(MOMENT, [skeleton, onResume = std::move(onResume)] {
        skeleton->getAnimation().resume();
        if (onResume) onResume();
    });
}

// The two handlers work through the animation's paused state: the frame handler sets it and the
// tap clears it. Both hold their own copy of `taps`, so the caller's may be a temporary.
void advanceByTaps(WzArmature* skeleton, const Taps& taps) {
    skeleton->getAnimation().setFrameHandler([skeleton, taps](const std::string& event) {
        skeleton->getAnimation().pause();
        if (taps.onPause) taps.onPause(event);
    });
    skeleton->disableTouch();
    skeleton->setTouchEnable([skeleton, taps](const Touch& touch) {
        MovementPlayer& animation = skeleton->getAnimation();
        // A touch is refused while the skeleton moves, so quick tapping can't skip ahead of the
        // next pause.
        if (!animation.isPaused() || !isOnBone(skeleton, taps.bone, touch)) return false;
        animation.resume();
        if (taps.onTap) taps.onTap();
        return true;
    });
}

void inject(CustomLevelLayer& scene, WzTool* tool, const Injection& injection) {
    WzArmature* syringe = showSkeleton(scene, "syringe", injection.position);
    if (!syringe) {
        // The injection is taken as given, and the patient is at ease again.
        if (injection.onDone) injection.onDone();
        finishStep(scene, tool);
        return;
    }
    syringe->setScale(injection.scale);

    // The callbacks run long after `inject` has returned, so they copy `injection`; a reference to
    // it could dangle by then.
    const auto push = [injection] {
        if (injection.onTap) injection.onTap();
        playSound(sounds::STRONG_SQUIRT);
    };
    const auto withdraw = [&scene, tool, syringe, injection] {
        syringe->removeFromParent();
        if (injection.onDone) injection.onDone();
        finishStep(scene, tool);
    };
    advanceByTaps(syringe, {.bone = "syringe_2", .onTap = push});
    // Since `cue` pauses "action" at once, the first tap starts it, and one more is needed after
    // each frame event. With two events that makes three taps, and `push` runs three times.
    playThen(syringe, "default_1", [&scene, syringe, injection, withdraw] {
        cue(syringe, "action", withdraw);
        scene.showIndicator(injection.arrow, CustomLevelLayer::Direction::Down);
        if (injection.onReady) injection.onReady();
        playSound(sounds::SQUIRT);
    });
}

}  // namespace steps
