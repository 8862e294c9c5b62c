// How a tool comes into the hand, once the touch has become a hold or a drag.

#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_effect/Puppet.h"
#include "engine/scene/Director.h"

namespace {

constexpr float QUICK = 0.15f;
constexpr float SLOW = 0.3f;

/// True when it makes the tool the active one. A fresh touch on the active tool ends that instead.
bool activate(const Puppet& p) {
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
    p.brighten();
    p.turnToTouch(SLOW, degrees);
}

/// The use image comes out, and the select image fades from the tray.
void leaveFadingSelect(const Puppet& p, float seconds) {
    p.stop();
    p.show({p.icon, p.use});
    p.select->runAction(act::fadeOut(seconds));
}

/// The use image comes out, and the default image fades from the tray.
void leaveFadingIcon(const Puppet& p, float seconds) {
    p.stop();
    p.showOnly({p.icon, p.use});
    p.icon->runAction(act::fadeOut(seconds));
}

void using1(const Puppet& p) {
    p.stop();
    p.showOnly({p.use});
    p.glideToTouch();
}

void using2(const Puppet& p) {
    p.brighten();
    p.showOnly({p.icon, p.use});
    p.glideToTouch();
}

void using3(const Puppet& p) {
    if (!activate(p)) return;
    p.showOnly({p.select, p.use});
    p.glideToTouch();
    p.lift();
}

void using4(const Puppet& p) {
    turnFromIcon(p, -90);
}

void using5(const Puppet& p) {
    turnFromIcon(p, -45);
}

void using6(const Puppet& p) {
    p.stop();
    p.showOnly({p.use});
    p.turnToTouch(SLOW, -45);
}

void usingShadow3(const Puppet& p) {
    leaveFadingSelect(p, QUICK);
    p.turnToTouch(QUICK, -45);
}

void usingShadow4(const Puppet& p) {
    p.stop();
    p.use->setOpacity(255);
    p.show({p.use});
    p.hide({p.select});
    p.icon->runAction(act::fadeOut(SLOW));
    p.glideToTouch();
}

void usingShadow5(const Puppet& p) {
    leaveFadingSelect(p, QUICK);
    p.use->setOpacity(255);
    p.tool.moveUseToTouchPos(false);
}

void usingShadow6(const Puppet& p) {
    leaveFadingSelect(p, SLOW);
    p.turnToTouch(QUICK, 45);
}

void usingShadow7(const Puppet& p) {
    leaveFadingIcon(p, SLOW);
    p.turnToTouch(SLOW, -45);
}

void usingShadow8(const Puppet& p) {
    leaveFadingIcon(p, QUICK);
    p.turnToTouch(QUICK, 45);
}

void usingShadow9(const Puppet& p) {
    leaveFadingIcon(p, SLOW);
    p.turnToTouch(QUICK, -120);
}

/// The use image appears in the middle of the screen.
void usingShadow10(const Puppet& p) {
    if (!activate(p)) return;
    p.use->setPosition(p.tool.convertToNodeSpace(Director::get().getWinSize().center()));
    p.show({p.select, p.use});
    p.select->runAction(act::moveTo(0.4f, p.home.selectOrigin + Vec2(0, 40)));
    p.select->runAction(p.wiggle(20, 0.5f));
    p.icon->runAction(act::moveTo(0.8f, p.home.defaultOrigin + Vec2(0, -5)));
    p.icon->runAction(act::fadeOut(0.6f));
}

void usingShadow11(const Puppet& p) {
    leaveFadingSelect(p, QUICK);
    p.turnToTouch(QUICK, -90);
}

void usingShadow20(const Puppet& p) {
    using1(p);
    p.showShadow(false);
}

}  // namespace

std::vector<CreateDynamic> usingEffects() {
    return {
        effect("Using_1", using1),
        effect("Using_2", using2),
        effect("Using_3", using3),
        effect("Using_4", using4),
        effect("Using_5", using5),
        effect("Using_6", using6),
        effect("UsingShadow_3", usingShadow3),
        effect("UsingShadow_4", usingShadow4),
        effect("UsingShadow_5", usingShadow5),
        effect("UsingShadow_6", usingShadow6),
        effect("UsingShadow_7", usingShadow7),
        effect("UsingShadow_8", usingShadow8),
        effect("UsingShadow_9", usingShadow9),
        effect("UsingShadow_10", usingShadow10),
        effect("UsingShadow_11", usingShadow11),
        effect("UsingShadow_20", usingShadow20),
    };
}
