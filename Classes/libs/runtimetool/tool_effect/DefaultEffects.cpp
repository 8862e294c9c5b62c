// How a tool lies in its tray. Each of these runs once, and saves where it has put the images.

#include "Classes/libs/runtimetool/tool_effect/Puppet.h"

namespace {

void standUseImgAt(const Puppet& p, float x) {
    p.showOnly({p.icon, p.use});
    p.use->setPosition(x, p.use->getContentSize().height * p.use->getAnchorPoint().y);
    p.tool.saveOriginPos();
}

void addShadow(const Puppet& p) {
    const ToolBean* bean = p.tool.getToolBean();
    if (!bean || bean->shadowImg.empty()) return;
    Sprite* shadow = Sprite::createWithSpriteFrameName(bean->shadowImg);
    if (!shadow) return;
    const float toBottom = p.icon->getContentSize().height * p.icon->getAnchorPoint().y;
    shadow->setAnchorPoint(anchor::BOTTOM);
    shadow->setPosition(p.icon->getPosition() + Vec2(-10, -10 - toBottom));
    p.tool.addChild(shadow, 0, Tool::SHADOW_TAG);
}

void default1(const Puppet& p) {
    p.tool.saveOriginPos();
}

/// The use image stands on the right edge.
void default2(const Puppet& p) {
    standUseImgAt(p, p.tool.getContentSize().width);
}

/// The use image stands beside it.
void default3(const Puppet& p) {
    const float toAnchor = p.use->getContentSize().width * p.use->getAnchorPoint().x;
    standUseImgAt(p, p.tool.getContentSize().width + toAnchor + 5);
}

void default4(const Puppet& p) {
    p.showOnly({p.icon, p.use});
    p.align(p.use, anchor::CENTER);
    p.tool.saveOriginPos();
}

void defaultShadow1(const Puppet& p) {
    p.show({p.icon, p.select});
    p.tool.saveOriginPos();
}

void defaultShadow3(const Puppet& p) {
    p.show({p.icon, p.select, p.use});
    p.align(p.select, anchor::CENTER);
    p.align(p.use, anchor::CENTER);
    p.tool.saveOriginPos();
}

void defaultShadow4(const Puppet& p) {
    p.use->setPosition(p.select->getPosition());
    defaultShadow1(p);
}

void defaultShadow6(const Puppet& p) {
    p.show({p.icon, p.select, p.use});
    p.align(p.use, anchor::TOP);
    p.select->setAnchorPoint(p.use->getAnchorPoint());
    p.select->setPosition(p.use->getPosition());
    p.tool.saveOriginPos();
}

void defaultShadow7(const Puppet& p) {
    p.show({p.icon, p.select, p.use});
    p.align(p.select, anchor::TOP);
    p.align(p.use, anchor::BOTTOM);
    p.tool.saveOriginPos();
}

void defaultShadow20(const Puppet& p) {
    addShadow(p);
    p.tool.saveOriginPos();
}

void defaultNext(const Puppet& p) {
    p.show({p.icon});
    p.hide({p.select});
    p.blink();
    p.tool.saveOriginPos();
}

}  // namespace

std::vector<CreateDynamic> defaultEffects() {
    return {
        effect("Default_1", default1),
        effect("Default_2", default2),
        effect("Default_3", default3),
        effect("Default_4", default4),
        effect("DefaultShadow_1", defaultShadow1),
        effect("DefaultShadow_3", defaultShadow3),
        effect("DefaultShadow_4", defaultShadow4),
        effect("DefaultShadow_6", defaultShadow6),
        effect("DefaultShadow_7", defaultShadow7),
        effect("DefaultShadow_20", defaultShadow20),
        effect("DefaultNext", defaultNext),
    };
}
