/*
 * Runs the last three tools of an operation through one item box. Stitches are sewn at the target
 * that was touched, a paste is laid straight from the tray or from the box, and the binder only
 * opens the box. Both ways to a paste meet in `showPaste`, which works on the scene's current tool
 * and later refills the box with binders. `initBox` comes first, as it gives the box its scene and
 * buttons.
 */
#include "Classes/levels/steps/Dressing.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/steps/Handling.h"

namespace steps {
namespace {

constexpr float SECONDS_BEFORE_BINDERS = 0.5f;

}  // namespace

void Dressing::initBox() {
    _item_box.build(_scene);
    initPaste();
}

void Dressing::initSpecialTools(Sprite* incision) {
    _incision = incision;
    if (WzTool* binder = _scene.getToolByName("binder")) binder->setClickLogicDown(true);
}

void Dressing::onToolDown(WzTool* tool) {
    if (tool->getName() == "binder") _item_box.openWith(tool);
}

void Dressing::onToolEnterRect(WzTool* tool, const std::string& rect) {
    const auto& name = tool->getName();
    if (name == "stitches") sew(tool, rect);
    else if (name == "paste") applyPaste(tool);
}

void Dressing::initPaste() {
    fill(_kit.pasteKey, "tool2/items_", "show paste",
         [this](int position) { showPaste(position); });
}

void Dressing::initBinders() {
    fill(_kit.binderKey, "tool3/items_", "show binder", _kit.wrap);
}

void Dressing::fill(const std::string& key, const std::string& pictureStem, const char* logLine,
                    std::function<void(int position)> use) {
    // `use` comes first, and the box is hidden afterwards even if `showPaste` returned early for
    // want of a current tool. Only the pointer `logLine` is kept, so it has to be a literal or
    // live as long.
    const auto useAndClose = [this, use = std::move(use), logLine](int position) {
        logDebug("%s", logLine);
        use(position);
        playSound(_kit.useSound);
        _item_box.setVisible(false);
    };
    _item_box.fill({.key = ItemBox::numbered(key),
                    .picture = ItemBox::numbered(pictureStem, ".png"),
                    .onUse = useAndClose});
}

void Dressing::sew(WzTool* tool, const std::string& rect) {
    _stitches.sew(_scene, tool,
                  {.incision = _incision,
                   .first = tool->getBoneRect(rect).center() + _kit.firstStitch,
                   .pitch = _kit.stitchPitch});
}

/// The paste on the tray has the first design: the box is not opened for it.
void Dressing::applyPaste(WzTool* tool) {
    takeFromHand(_scene, tool);
    showPaste(0);
}

void Dressing::showPaste(int position) {
    WzTool* paste = _scene.getCurrentTool();
    if (!paste) return;
    // The target goes before the tool is reported done below, and its name comes from the tool
    // because a choice in the box brings no target with it.
    useUp(paste, paste->getBoneName());
    // Without the incision the paste has nowhere to lie, and the step goes on without it.
    if (_incision) {
        layDressing(_scene, _kit.pastePicture(position + 1), worldCenterOf(_incision),
                    _kit.pasteScale);
    }
    if (_kit.onPasted) _kit.onPasted();
    _scene.runAfter(SECONDS_BEFORE_BINDERS, [this, paste] {
        if (_scene.setToolDoneWithoutImage(paste, true)) initBinders();
    });
}

}  // namespace steps
