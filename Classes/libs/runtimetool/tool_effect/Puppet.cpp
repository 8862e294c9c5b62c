/*
 * Gives effect scripts short commands over one tool's three images, its shadow and its lock. A
 * puppet only borrows the tool, and reads the image pointers and home positions once, at
 * construction. flyHome, flyHomeUpright and hop all go through settle, which hands the action to
 * the tool and runs the script's follow-up last.
 */
#include "Classes/libs/runtimetool/tool_effect/Puppet.h"

#include "Classes/libs/runtimetool/tool_core/ToolManager.h"

Puppet::Puppet(Tool& held, bool regrabs)
    : tool(held),
      icon(held.getDefaultImg()),
      select(held.getSelectImg()),
      use(held.getUseImg()),
      home(held.getOrigins()),
      regrab(regrabs) {}

void Puppet::show(Images images) {
    for (Sprite* image : images) image->setVisible(true);
}

void Puppet::hide(Images images) {
    for (Sprite* image : images) image->setVisible(false);
}

void Puppet::showOnly(Images images) const {
    hide({icon, select, use});
    show(images);
}

void Puppet::showShadow(bool shown) const {
    if (Node* shadow = tool.getChildByTag(Tool::SHADOW_TAG)) shadow->setVisible(shown);
}

void Puppet::align(Sprite* image, Vec2 fractions) const {
    // An image of 40 by 60 anchored at its centre, laid at (0.5, 0) on a tool of 100 by 80, gets
    // (50, 0) + (0, 30) = (50, 30), so the bottoms meet.
    image->setPosition(tool.getContentSize().at(fractions) +
                       image->getContentSize().at(image->getAnchorPoint() - fractions));
}

void Puppet::stopAndLock() const {
    stop();
    tool.setActionLock(true);
}

bool Puppet::isActive() const {
    return ToolManager::getInstance()->isActive(&tool);
}

void Puppet::turnToTouch(float seconds, float degrees) const {
    tool.glideUseToTouchPos(seconds);
    use->runAction(act::rotateTo(seconds, degrees));
}

void Puppet::lift() const {
    select->runAction(
        act::sequence(act::moveTo(0.5f, home.selectOrigin + Vec2(0, 20)), wiggle(15, 1)));
}

void Puppet::blink() const {
    icon->runAction(act::forever(act::sequence(act::delay(0.25f), act::fadeTo(0.85f, 25),
                                               act::delay(0.25f), act::fadeIn(0.85f))));
}

Action Puppet::wiggle(float degrees, float secondsToSide) {
    // The middle leg covers twice the angle in twice the time, which keeps the speed even: 15
    // degrees and 1 second give a cycle of 4 seconds.
    return act::forever(act::sequence(act::rotateTo(secondsToSide, degrees),
                                      act::rotateTo(2 * secondsToSide, -degrees),
                                      act::rotateTo(secondsToSide, 0)));
}

void Puppet::settle(Sprite* image, const Action& action, Script arrived) const {
    // Copies the puppet, because the one that play received is gone by the time the action ends.
    const auto arrive = [*this, arrived] {
        if (arrived) arrived(*this);
    };
    tool.runToRest(image, act::sequence(action, act::call(arrive)));
}

void Puppet::flyHome(float seconds, Script arrived) const {
    settle(use, act::moveTo(seconds, home.useOrigin), arrived);
}

void Puppet::flyHomeUpright(float seconds, Script arrived) const {
    settle(use, act::together(act::moveTo(seconds, home.useOrigin), act::rotateTo(0.3f, 0)),
           arrived);
}

void Puppet::hop(Sprite* image, Vec2 landing, float height, Script arrived) const {
    settle(image, act::jumpTo(0.5f, landing, height, 2), arrived);
}
