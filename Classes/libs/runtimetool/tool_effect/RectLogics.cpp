/*
 * Lets a tool act on a skeleton's bones by passing over them. dataRefresh records a rectangle for
 * each matching bone that has a display; touchMove then looks up the previous point among them,
 * changes that bone's opacity and reports it with the done event. The rectangles are taken at the
 * refresh, not at each move.
 */
#include "Classes/libs/runtimetool/tool_effect/RectLogics.h"

#include "Classes/libs/runtimetool/tool_core/RectTracker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Armature.h"

namespace {

constexpr int MOVES_PER_RUB = 42;
constexpr int OPACITY_PER_RUB = 51;

}  // namespace

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    Armature* armature = getTarget();
    _armature = armature;
    if (!armature) return;
    _rects.clear();
    for (const Bone* bone : armature->getBones()) {
        const bool matches = bone->getName().find(_toolBean->boneName) != std::string::npos;
        if (matches && bone->getDisplay()) {
            _rects.emplace(bone->getName(), TreatmentTool::rectOf(*bone->getDisplay()));
        }
    }
}

std::string OperateLogic_rect::isInRect(Vec2 point) const {
    const std::string* name = RectTracker::findRectAt(_rects, point);
    return name ? *name : NO_RECT;
}

Sprite* OperateLogic_rect::findDisplay(const std::string& name) const {
    return _armature && name != NO_RECT ? _armature->getDisplay(name) : nullptr;
}

void Logic_5::touchMove(Vec2 previous, Vec2) {
    const std::string name = isInRect(previous);
    // Without its rectangle the bone isn't found again, so it is reported once until dataRefresh
    // records it anew.
    _rects.erase(name);
    if (Sprite* display = findDisplay(name)) {
        display->setOpacity(255);
        send(DONE_EVENT, name);
    }
}

void Logic_6::touchMove(Vec2 previous, Vec2) {
    const std::string name = isInRect(previous);
    if (Sprite* display = findDisplay(name)) {
        display->setOpacity(0);
        send(DONE_EVENT, name);
    }
}

void Logic_8::touchMove(Vec2 previous, Vec2) {
    const std::string name = isInRect(previous);
    // Holds the sprite, since the event's listeners run before it is used again.
    const Ptr<Sprite> display = findDisplay(name);
    // One count serves all bones, and moves that miss them don't add to it.
    if (!display || ++_rubCount < MOVES_PER_RUB) return;
    _rubCount = 0;
    // From 255 the opacity falls to 204, 153, 102, 51 and 0, so a bone takes five rubs, 210 moves,
    // and then reports no more.
    if (display->getOpacity() < OPACITY_PER_RUB) return;
    send(DONE_EVENT, name);
    puffAt(previous);
    display->setOpacity(display->getOpacity() - OPACITY_PER_RUB);
}

void Logic_8::puffAt(Vec2 point) const {
    if (!_toolBean || _toolBean->particle.empty()) return;
    if (ParticleSystem* puff = ParticleSystem::create(_toolBean->particle)) {
        puff->setAutoRemoveOnFinish(true);
        addToOwner(puff, point, 0);
    }
}
