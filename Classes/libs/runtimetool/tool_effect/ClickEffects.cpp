// How a tool answers a tap.

#include "Classes/libs/runtimetool/tool_effect/Puppet.h"

namespace {

constexpr float HOP = 30;

void swapBackToIcon(const Puppet& p) {
    p.show({p.icon});
    p.hide({p.select});
    unlock(p);
}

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

void click1(const Puppet& p) {
    if (hopUse(p)) p.tool.setActionLock(true);
}

void click2(const Puppet& p) {
    hopSelect(p, swapBackToIcon);
    p.hide({p.icon});
}

void click3(const Puppet& p) {
    p.stop();
    p.brighten();
}

void click4(const Puppet& p) {
    hopUse(p);
}

void clickShadow1(const Puppet& p) {
    hopSelect(p, nullptr);
    p.hop(p.icon, p.home.useOrigin, -HOP, unlock);
}

void clickShadow2(const Puppet& p) {
    click1(p);
    if (p.use->isVisible()) p.hop(p.select, p.home.selectOrigin, -HOP);
}

void clickShadow3(const Puppet& p) {
    hopSelect(p, unlock);
}

}  // namespace

std::vector<CreateDynamic> clickEffects() {
    return {
        effect("Click_1", click1),
        effect("Click_2", click2),
        effect("Click_3", click3),
        effect("Click_4", click4),
        effect("ClickShadow_1", clickShadow1),
        effect("ClickShadow_2", clickShadow2),
        effect("ClickShadow_3", clickShadow3),
    };
}
