// How a tool goes back to its tray.

#include "Classes/libs/runtimetool/tool_effect/Puppet.h"
#include "engine/audio/Audio.h"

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
    if (p.tool.isVisible()) Audio::get().playEffect(LANDING_SOUND);
}

void landWithShadow(const Puppet& p) {
    landWithClink(p);
    p.showShadow(true);
}

void landWithSelect(const Puppet& p) {
    land(p);
    p.select->setOpacity(255);
    p.show({p.select});
}

/// The use image vanishes, and the select image that was lifted sinks back.
void lowerSelect(const Puppet& p) {
    p.hide({p.use});
    p.flyHome(0.3f);
    const Action sink = act::sequence(act::rotateTo(0.3f, 0),
                                      act::moveTo(FLIGHT, p.home.selectOrigin), act::hide());
    p.settle(p.select, sink, land);
}

void after1(const Puppet& p) {
    p.stopAndLock();
    lowerSelect(p);
}

void after2(const Puppet& p) {
    p.stopAndLock();
    p.flyHome(FLIGHT, landWithClink);
}

void after3(const Puppet& p) {
    p.stop();
    p.brighten();
    p.flyHome(FLIGHT);
}

void after4(const Puppet& p) {
    if (p.isActive()) return;
    p.stop();
    lowerSelect(p);
}

void after5(const Puppet& p) {
    p.stopAndLock();
    p.brighten();
    p.flyHomeUpright(FLIGHT, unlock);
}

void after6(const Puppet& p) {
    p.stopAndLock();
    p.brighten();
    p.flyHomeUpright(FLIGHT, land);
}

void afterShadow1(const Puppet& p) {
    p.stopAndLock();
    p.settle(p.icon, act::fadeIn(0.3f));
    p.flyHomeUpright(0.3f, landWithSelect);
}

void afterShadow2(const Puppet& p) {
    if (p.isActive()) return;
    p.stop();
    p.hide({p.use});
    p.flyHome(0.2f);
    p.settle(p.select,
             act::sequence(act::rotateTo(0.2f, 0), act::moveTo(0.2f, p.home.selectOrigin)));
    p.settle(p.icon, act::together(act::moveTo(FLIGHT, p.home.defaultOrigin), act::fadeIn(0.9f)));
}

void afterShadow4(const Puppet& p) {
    after5(p);
    p.settle(p.select, act::fadeIn(0.3f));
}

void afterShadow20(const Puppet& p) {
    p.stopAndLock();
    p.flyHome(FLIGHT, landWithShadow);
}

void afterNext(const Puppet& p) {
    p.stop();
    p.brighten();
    p.select->setOpacity(255);
    p.show({p.icon});
    p.hide({p.select});
    p.blink();
}

}  // namespace

std::vector<CreateDynamic> afterEffects() {
    return {
        effect("After_1", after1),
        effect("After_2", after2),
        effect("After_3", after3),
        effect("After_4", after4),
        effect("After_5", after5),
        effect("After_6", after6),
        effect("AfterShadow_1", afterShadow1),
        effect("AfterShadow_2", afterShadow2),
        effect("AfterShadow_4", afterShadow4),
        effect("AfterShadow_20", afterShadow20),
        effect("AfterNext", afterNext),
    };
}
