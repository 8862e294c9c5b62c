/*
 * Sews an incision one stitch per call of `sew`, which takes the tool from the hand, shows a
 * moving needle and sets a timer. When the timer ends, `onStitchPlaced` brings the tool back and
 * raises the count, and the last stitch finishes the step.
 */
#include "Classes/levels/steps/Stitches.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/steps/Handling.h"

namespace steps {
namespace {

constexpr int STITCH_COUNT = 4;
constexpr float STITCH_SECONDS = 0.5f;

}  // namespace

void Stitches::sew(CustomLevelLayer& scene, WzTool* tool, const Seam& seam) {
    takeFromHand(scene, tool);
    playSound(seam.sound);
    // The incision is held weakly, since it may be gone when the timer ends.
    scene.runAfter(STITCH_SECONDS, [this, &scene, tool, incision = Weak<Sprite>(seam.incision)] {
        onStitchPlaced(scene, tool, incision);
    });

    // `_count` still excludes this stitch. With `first` (100, 50), `pitch` (20, 0) and two
    // stitches placed, the needle appears at (140, 50).
    const Vec2 position = seam.first + seam.pitch * static_cast<float>(_count);
    Sprite* needle = showPicture(scene, "l2_stitches0_1.png", position, anchor::CENTER, 0);
    if (!needle) return;
    needle->setRotation(10);
    needle->runAction(act::sequence(
        act::together(act::rotateBy(STITCH_SECONDS, -90), act::moveBy(STITCH_SECONDS, {10, 0})),
        act::removeSelf()));
}

void Stitches::onStitchPlaced(CustomLevelLayer& scene, WzTool* tool, Sprite* incision) {
    tool->setVisible(true);
    ++_count;
    // Without its picture the incision is sewn all the same.
    if (incision) incision->setSpriteFrame(format("needle1_%d.png", _count));
    if (_count < STITCH_COUNT) return;
    tool->removeBoneRect(tool->getBoneName());
    finishStep(scene, tool);
}

}  // namespace steps
