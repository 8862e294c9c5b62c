/*
 * Builds a hand sprite that repeats one gesture for as long as it runs: a tap in place, or a swipe
 * that goes back to its start.
 */
#include "Classes/minigames/HintHand.h"

#include "engine/render/Sprite.h"

namespace {

constexpr float PRESSED_SCALE = 0.85f;
constexpr float PRESS_SECONDS = 0.25f, SWIPE_SECONDS = 0.6f;

Node* createHand(Vec2 point, const Action& gesture) {
    auto* hand = Sprite::create("MiniGames/tap_hand.png");
    if (!hand) return nullptr;
    hand->setName(hintHand::NAME);
    hand->setPosition(point);
    hand->runAction(act::forever(gesture));
    return hand;
}

Action press() {
    return act::scaleBy(PRESS_SECONDS, PRESSED_SCALE).eased(Ease::SineInOut);
}

}  // namespace

Node* hintHand::tapping(Vec2 point) {
    return createHand(point, act::thereAndBack(press()));
}

Node* hintHand::swiping(Vec2 from, Vec2 way) {
    const Action swipe = act::moveBy(SWIPE_SECONDS, way).eased(Ease::SineInOut);
    // The lift undoes the press and hides the hand, so the move back goes unseen and the next
    // round starts from the same scale, place and opacity.
    const Action lift = act::together(press().reversed(), act::fadeOut(PRESS_SECONDS));
    return createHand(from, act::sequence(press(), swipe, lift, act::moveTo(PRESS_SECONDS, from),
                                          act::fadeIn(PRESS_SECONDS)));
}
