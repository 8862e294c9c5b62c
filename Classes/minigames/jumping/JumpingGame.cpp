/*
 * Moves rows of footholds down past a jumper and tells when the movement is over. slideDown() sets
 * _jumping and the number of slides to wait for, and countSlide(), called as each foothold
 * arrives, clears it at the last one; until then listenToTaps() turns taps away. Marks belong to
 * the next row, so slideDown() removes them and the game sets new ones afterwards.
 */
#include "Classes/minigames/jumping/JumpingGame.h"

#include "Classes/minigames/HintHand.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

/// The row just left behind is still in view.
constexpr int LAST_KEPT_ROW = -1;
constexpr float AFTER_MISHAP_SECONDS = 0.4f;
constexpr float PULSE_SECONDS = 0.4f;
constexpr float GLOW_SWELL = 1.05f;

Node* createGlow(const std::string& picture, Vec2 point) {
    auto* glow = Sprite::create(picture);
    if (!glow) return nullptr;
    glow->setName(JumpingGame::MARK);
    glow->setPosition(point);
    glow->runAction(act::forever(act::thereAndBack(act::scaleBy(PULSE_SECONDS, GLOW_SWELL))));
    return glow;
}

}  // namespace

bool JumpingGame::addSheet(const std::string& listPath, std::initializer_list<const char*> needed) {
    SpriteFrameCache& frames = SpriteFrameCache::get();
    if (!frames.addSheet(listPath)) return false;
    int missing = 0;
    for (const char* frame : needed) {
        if (!frames.getFrame(frame)) ++missing;  // Each gives an error line that names it.
    }
    return missing == 0;
}

void JumpingGame::listenToTaps(std::function<bool(Vec2)> onTap) {
    const auto began = [this, onTap = std::move(onTap)](const Touch& touch) {
        return !_jumping && onTap(touch.location);
    };
    listenToTouches({.began = began, .swallows = false});
}

JumpingGame::Footholds JumpingGame::slideDown(Footholds& footholds, float rowHeight,
                                              const std::function<void()>& onSlid) {
    _jumping = _hasJumped = true;
    removeMarks();
    Footholds dropped;
    // The list is emptied and refilled in its old order, so the lowest row stays at the front.
    // From the second jump on there are rows -1 to 3 plus the new row 4: row -1 becomes -2 and
    // drops out, and the others slide. The returned list keeps the dropped ones alive after they
    // have left their parent.
    for (const auto& foothold : std::exchange(footholds, {})) {
        foothold->setTag(foothold->getTag() - 1);
        if (foothold->getTag() < LAST_KEPT_ROW) {
            foothold->removeFromParent();
            dropped.push_back(foothold);
        } else {
            foothold->runAction(
                act::sequence(act::moveBy(JUMP_SECONDS, {0, -rowHeight}), act::call(onSlid)));
            footholds.push_back(foothold);
        }
    }
    _pendingMoves = static_cast<int>(footholds.size());
    return dropped;
}

bool JumpingGame::countSlide() {
    // With five slides pending, four calls answer false and the fifth ends the jump.
    if (!_jumping || --_pendingMoves > 0) return false;
    _jumping = false;
    return true;
}

void JumpingGame::mark(Node* target, Vec2 point, const std::string& glowPicture) {
    addMark(target, createGlow(glowPicture, point), -1);
    if (!_hasJumped) addMark(target, hintHand::tapping(point), 1);
}

void JumpingGame::addMark(Node* target, Node* mark, int z) {
    if (!mark) return;
    target->addChild(mark, z);
    _marks.emplace_back(mark);
}

void JumpingGame::removeMarks() {
    for (const auto& mark : std::exchange(_marks, {})) {
        // A mark may be gone by now, as FrogJump clears the tapped leaf of its children before the
        // slide.
        if (mark) mark->removeFromParent();
    }
}

void JumpingGame::addJumpPoints() {
    _score += POINTS_PER_JUMP;
    refreshScoreText();
}

void JumpingGame::playScoreParticleAtFeet(const Node* jumper) {
    playScoreParticle(jumper->convertToWorldSpace({jumper->getContentSize().width / 2, 0}));
}

void JumpingGame::lose(Node* jumper, const Action& mishap) {
    removeMarks();
    gameOver();
    jumper->runAction(act::sequence(mishap, act::hide(), act::delay(AFTER_MISHAP_SECONDS),
                                    act::call([this] { popupFinishLayer(); })));
}
