/*
 * Grows bubbles where a tool passes over the visible part of a bone, and pops bubbles under
 * another tool. Logic_3 draws the bone's picture into an image when its data is refreshed; each
 * move then tests one pixel of it and, on a hit, calls the virtual `createBubbles`, in which the
 * variants change size, pace and number. Logic_4 works the other way round: it takes over a list
 * of nodes through `addNode` and pops some of them on a timer while the tool is held.
 */
#include "Classes/libs/runtimetool/tool_effect/BubbleLogics.h"

#include "engine/core/Random.h"
#include "engine/render/RenderTexture.h"
#include "engine/skeleton/Armature.h"

namespace {

constexpr float TINY = 0.1f;
constexpr float SECONDS_BETWEEN_BUBBLES = 0.02f;
constexpr size_t MOST_BUBBLES = 151;

constexpr const char* CHECK_KEY = "Logic_4::checkBubbles";
constexpr float SECONDS_BETWEEN_POPS = 0.3f;
constexpr int MOST_POPS_AT_ONCE = 10;
constexpr int LINE_SAMPLES = 20;

}  // namespace

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    const Armature* armature = getTarget();
    if (!armature) return;
    const Bone* bone = armature->getBone(_toolBean->boneName);
    // A bone without a display leaves the mask as it was.
    if (!bone) logError("操作逻辑的中的骨骼名称有误");
    else if (bone->getDisplay()) readSpritePixels(*bone->getDisplay(), getMaskScale(*bone));
}

// Only the sprite's own frame is drawn: its texture is a sheet, with all the other bones on it.
void Logic_3::readSpritePixels(const Sprite& sprite, Vec2 scale) {
    Sprite* picture = Sprite::createWithSpriteFrame(sprite.getSpriteFrame());
    if (!picture) return;
    // Puts the picture's lower left corner at the canvas's origin, so that offsets from
    // `_maskRect.origin` are also offsets in the image.
    picture->setAnchorPoint(anchor::BOTTOM_LEFT);
    picture->setScale(scale.x, scale.y);
    _maskRect = {sprite.convertToWorldSpace({}), picture->getBoundingBox().size};

    RenderTexture canvas(_maskRect.size);
    canvas.draw(picture);
    // A failed read leaves an empty image, not the mask of an earlier bone.
    _maskImage = canvas.readImage().value_or(Image());
}

bool Logic_3::isInRect(Vec2 point) const {
    if (!_maskRect.contains(point)) return false;
    const Vec2 within = point - _maskRect.origin;
    // Image rows count from the top, world heights from the bottom: in a mask 100 high, a point 30
    // above the lower edge is in row 70.
    const float row = static_cast<float>(_maskImage.getHeight()) - within.y;
    return _maskImage.getPixel(static_cast<int>(within.x), static_cast<int>(row)).a > 0;
}

void Logic_3::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    // Uses the point just left, so the bubble appears behind the tool.
    if (isInRect(previous)) createBubbles(previous);
}

void Logic_3::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    send(DONE_EVENT);
}

void Logic_3::createBubbles(Vec2 point) {
    // The pause begins only after a bubble was really made; without a picture the next move tries
    // again.
    if (!_canCreate || !growBubble(point, 0, 0.3f, 1)) return;
    _canCreate = false;
    _schedule.once("Logic_3::canCreateBubbles", SECONDS_BETWEEN_BUBBLES,
                   [this](float) { canCreateBubbles(); });
}

bool Logic_3::growBubble(Vec2 point, int z, float seconds, float scale) {
    Sprite* bubble = _toolBean ? Sprite::create(_toolBean->targetPath) : nullptr;
    if (!bubble) return false;
    addToOwner(bubble, point, z);
    bubble->setScale(TINY);
    bubble->runAction(act::scaleTo(seconds, scale));
    _results.emplace_back(bubble);
    return true;
}

void Logic_5_ext::createBubbles(Vec2 point) {
    // Gives 0 to 9, so scales run from 0.5 to 1.4; a 7 makes 1.2. There is no pause between
    // bubbles here.
    const auto tenths = static_cast<float>(decorationGenerator()() % 10);
    growBubble(point, -1, 0.1f, 0.5f + tenths / 10);
}

Vec2 Logic_1_ext::getMaskScale(const Bone& bone) const {
    // Draws the mask at the bone's own scale, so that its pixels match what is seen.
    return bone.getPose().scale;
}

void Logic_1_ext::createBubbles(Vec2 point) {
    // With 150 bubbles one more may grow, with 151 none.
    if (_results.size() < MOST_BUBBLES) Logic_5_ext::createBubbles(point);
}

void Logic_4::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    _lastPoint = point;
    // A timer and not the moves drives the popping, so it goes on under a finger that keeps still.
    _schedule.every(CHECK_KEY, SECONDS_BETWEEN_POPS, [this](float) { checkBubbles(); });
}

void Logic_4::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    _lastPoint = current;
}

void Logic_4::rest() {
    OperateLogic::rest();
    _schedule.cancel(CHECK_KEY);
}

void Logic_4::addNode(std::vector<Ptr<Node>>& nodes) {
    // The exchange empties the caller's list at once and keeps the nodes alive until the loop is
    // done.
    for (Node* node : std::exchange(nodes, {})) addResult(node);
}

// The bubble that moves up into a popped one's place waits for the next round, so that foam thins
// out and does not vanish at once.
void Logic_4::checkBubbles() {
    int popped = 0;
    for (ptrdiff_t i = 0; i < std::ssize(_results) && popped < MOST_POPS_AT_ONCE; ++i) {
        if (!isCrossRect(_results[i], _lastPoint)) continue;
        _results[i]->runAction(act::sequence(act::scaleTo(0.3f, TINY), act::removeSelf()));
        // Taken off the list while it still shrinks, so a later round can't pop it again; the node
        // removes itself after 0.3 seconds.
        _results.erase(_results.begin() + i);
        ++popped;
    }
}

bool Logic_4::isCrossRect(const Node* node, Vec2 point) {
    const Size size = node->getContentSize();
    const Rect rect(node->convertToWorldSpace(size.at(node->getAnchorPoint())), size);
    for (int k = 1; k <= LINE_SAMPLES; ++k) {
        // Samples the line at 20 even steps of x. For the point (200, 300) the first is (10, 110)
        // and the last the point itself.
        const auto x = static_cast<float>(static_cast<double>(k) / LINE_SAMPLES * point.x);
        if (rect.contains({x, x + point.y - point.x})) return true;
    }
    return false;
}
