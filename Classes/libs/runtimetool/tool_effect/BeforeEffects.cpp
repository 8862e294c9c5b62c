// What a tool does as the finger comes down on it.

#include "Classes/libs/runtimetool/tool_effect/Puppet.h"

namespace {

constexpr int DIMMED_ICON = 150;
constexpr int DIMMED_SELECT = 160;

void beforeEffectNone(const Puppet&) {}

void before1(const Puppet& p) {
    p.stop();
    p.showOnly({p.select, p.use});
    p.lift();
    p.glideToTouch();
}

void before3(const Puppet& p) {
    p.stop();
    if (!p.regrab) p.icon->setOpacity(DIMMED_ICON);
}

void beforeEffect3(const Puppet& p) {
    p.stop();
    p.showOnly({p.select, p.use});
    p.use->runAction(act::jumpBy(0.5f, {}, 30, 2), Tool::GLIDE_TAG);
}

void beforeNext(const Puppet& p) {
    p.stop();
    p.hide({p.icon});
    p.select->setOpacity(DIMMED_SELECT);
    p.show({p.select});
}

}  // namespace

std::vector<CreateDynamic> beforeEffects() {
    return {
        effect("BeforeEffect_None", beforeEffectNone),
        effect("Before_1", before1),
        effect("Before_2", before1),
        effect("Before_3", before3),
        effect("BeforeEffect_3", beforeEffect3),
        effect("BeforeNext", beforeNext),
    };
}
