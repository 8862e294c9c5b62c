// How a tool lies in its tray. Each of these runs once, and saves where it has put the images.

#include "Classes/libs/runtimetool/tool_effect/Puppet.h"

namespace {

void standUseImgAt(const Puppet& p, float x) {
    p.showOnly({p.icon, p.use});
    // Puts the image's lower edge on the tool's: at a height of 80 and an anchor of 0.5, y is 40
    // and the edge lies at 0.
    p.use->setPosition(x, p.use->getContentSize().height * p.use->getAnchorPoint().y);
    // Saved last, once the image stands in its place, because the after effects send the images
    // back to the saved positions.
    p.tool.saveOriginPos();
}

void addShadow(const Puppet& p) {
    const ToolBean* bean = p.tool.getToolBean();
    // No record, no shadow name or no such frame: the tool simply has no shadow.
    if (!bean || bean->shadowImg.empty()) return;
    Sprite* shadow = Sprite::createWithSpriteFrameName(bean->shadowImg);
    if (!shadow) return;
    // The distance from the icon's anchor down to its lower edge. For an icon 100 high, anchored
    // in its middle at (60, 50), it is 50, and the shadow's lower edge is centred on (50, -10): 10
    // to the left of the icon's middle and 10 below its edge.
    const float toBottom = p.icon->getContentSize().height * p.icon->getAnchorPoint().y;
    shadow->setAnchorPoint(anchor::BOTTOM);
    shadow->setPosition(p.icon->getPosition() + Vec2(-10, -10 - toBottom));
    // The tag lets the shadow be found among the tool's children later.
    p.tool.addChild(shadow, 0, Tool::SHADOW_TAG);
}

}  // namespace

struct Default_1 : Scripted<Default_1> {
    static inline const CreateDynamic Default_1gd{"Default_1", createRuntime};
    // Keeps the layout that initImages made, centred and with only the default image shown.
    static void play(const Puppet& p) { p.tool.saveOriginPos(); }
};

/// The use image stands on the right edge.
struct Default_2 : Scripted<Default_2> {
    static inline const CreateDynamic Default_2gd{"Default_2", createRuntime};
    // It is the anchor that lies on the edge, so an image anchored in its middle sticks out by
    // half its width.
    static void play(const Puppet& p) { standUseImgAt(p, p.tool.getContentSize().width); }
};

/// The use image stands beside it.
struct Default_3 : Scripted<Default_3> {
    static inline const CreateDynamic Default_3gd{"Default_3", createRuntime};
    static void play(const Puppet& p) {
        // Added so that the gap of 5 is measured from the image's left edge. With a tool 100 wide
        // and an image of 40 anchored in its middle, x is 125 and the image begins at 105.
        const float toAnchor = p.use->getContentSize().width * p.use->getAnchorPoint().x;
        standUseImgAt(p, p.tool.getContentSize().width + toAnchor + 5);
    }
};

struct Default_4 : Scripted<Default_4> {
    static inline const CreateDynamic Default_4gd{"Default_4", createRuntime};
    static void play(const Puppet& p) {
        p.showOnly({p.icon, p.use});
        // Aligned before the positions are saved, so this is the place the use image returns to.
        p.align(p.use, anchor::CENTER);
        p.tool.saveOriginPos();
    }
};

struct DefaultShadow_1 : Scripted<DefaultShadow_1> {
    static inline const CreateDynamic DefaultShadow_1gd{"DefaultShadow_1", createRuntime};
    static void play(const Puppet& p) {
        // Hides nothing; the use image is out of sight because initImages left it so.
        p.show({p.icon, p.select});
        p.tool.saveOriginPos();
    }
};

struct DefaultShadow_3 : Scripted<DefaultShadow_3> {
    static inline const CreateDynamic DefaultShadow_3gd{"DefaultShadow_3", createRuntime};
    static void play(const Puppet& p) {
        p.show({p.icon, p.select, p.use});
        p.align(p.select, anchor::CENTER);
        p.align(p.use, anchor::CENTER);
        p.tool.saveOriginPos();
    }
};

struct DefaultShadow_4 : Scripted<DefaultShadow_4> {
    static inline const CreateDynamic DefaultShadow_4gd{"DefaultShadow_4", createRuntime};
    static void play(const Puppet& p) {
        // Must come before DefaultShadow_1, which ends by saving the positions. The use image
        // stays hidden but has its home where the select image lies.
        p.use->setPosition(p.select->getPosition());
        DefaultShadow_1::play(p);
    }
};

struct DefaultShadow_6 : Scripted<DefaultShadow_6> {
    static inline const CreateDynamic DefaultShadow_6gd{"DefaultShadow_6", createRuntime};
    static void play(const Puppet& p) {
        p.show({p.icon, p.select, p.use});
        p.align(p.use, anchor::TOP);
        // Copied only after the use image was aligned, so that both anchors fall on one point.
        // Taken earlier, the values would be the old ones.
        p.select->setAnchorPoint(p.use->getAnchorPoint());
        p.select->setPosition(p.use->getPosition());
        p.tool.saveOriginPos();
    }
};

struct DefaultShadow_7 : Scripted<DefaultShadow_7> {
    static inline const CreateDynamic DefaultShadow_7gd{"DefaultShadow_7", createRuntime};
    static void play(const Puppet& p) {
        p.show({p.icon, p.select, p.use});
        // The two images are aligned at opposite ends, and both before the save.
        p.align(p.select, anchor::TOP);
        p.align(p.use, anchor::BOTTOM);
        p.tool.saveOriginPos();
    }
};

struct DefaultShadow_20 : Scripted<DefaultShadow_20> {
    static inline const CreateDynamic DefaultShadow_20gd{"DefaultShadow_20", createRuntime};
    static void play(const Puppet& p) {
        // Placed by the icon's position, so the icon must not be moved afterwards. AfterShadow_20
        // is the script that shows the shadow again on landing.
        addShadow(p);
        p.tool.saveOriginPos();
    }
};

struct DefaultNext : Scripted<DefaultNext> {
    static inline const CreateDynamic DefaultNextgd{"DefaultNext", createRuntime};
    static void play(const Puppet& p) {
        // The resting state that BeforeNext breaks and AfterNext restores: icon in sight, select
        // image hidden, blinking.
        p.show({p.icon});
        p.hide({p.select});
        p.blink();
        p.tool.saveOriginPos();
    }
};
