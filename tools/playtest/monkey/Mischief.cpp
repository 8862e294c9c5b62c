/*
 * Plays random input into the game through the tour. makeMove draws one move by weight; the move
 * asks the choose functions for points, which look at the scene afresh, and then drives the
 * finger, the keys or the sensor. Moves hand on state: a finger, a key or a tilt may outlast the
 * move that began it, until a later move or calmDown ends it. Chance comes from the shared dice
 * alone, so adding or reordering a draw changes the rest of a seeded run.
 */
#include "tools/playtest/monkey/Mischief.h"

#include "Classes/VisibleRect.h"
#include "engine/core/Clock.h"
#include "tools/playtest/monkey/Glance.h"

namespace playtest {
namespace {

using Key = TiltSimulator::Key;
const std::vector<Key> KEYS{Key::Left, Key::Right, Key::Shake};

/// Across the window within a step.
constexpr float FLICK = 60'000;

/// What draws a child's finger, short of the buttons: every tool, lit or not, the targets of the
/// lit ones, and whatever else can be touched.
std::vector<Rect> findLures(const Glance& glance, Dice& dice) {
    // One entry is later picked from this list, so repeated entries serve as weights.
    std::vector<Rect> lures;
    for (Node* node : glance.nodes) {
        if (dynamic_cast<TreatmentTool*>(node)) lures.push_back(node->getWorldBox());
    }
    for (TreatmentTool* tool : glance.dueTools()) {
        // A lit tool with one target adds four entries here, two for itself and two for the
        // target, on top of what the loop above gave it.
        lures.insert(lures.end(), 2, tool->getWorldBox());
        for (const auto& [name, target] : tool->getRects()) lures.insert(lures.end(), 2, target);
    }
    const std::vector<Node*> handles = glance.handles();
    // At most four entries, however many handles there are, and the same handle may come twice.
    for (int i = 0; i < 4 && !handles.empty(); ++i) {
        lures.push_back(dice.pick(handles)->getWorldBox());
    }
    return lures;
}

}  // namespace

void Mischief::makeMove() {
    struct Move {
        int weight;
        void (Mischief::*make)();
    };
    // The weights add up to 214, so a tap comes about 40 times in 214. They needn't reach a round
    // sum, as the total is computed below.
    static constexpr Move MOVES[] = {
        {40, &Mischief::tap},       {12, &Mischief::drum},
        {16, &Mischief::jab},       {44, &Mischief::drag},
        {30, &Mischief::loseAtRim}, {12, &Mischief::rub},
        {10, &Mischief::hold},      {24, &Mischief::landSecondFinger},
        {6, &Mischief::pressBack},  {4, &Mischief::tilt},
        {4, &Mischief::shake},      {4, &Mischief::useKey},
        {2, &Mischief::switchAway}, {6, &Mischief::dawdle},
    };
    int total = 0;
    for (const Move& move : MOVES) total += move.weight;
    int lot = _dice.roll(1, total);
    for (const Move& move : MOVES) {
        // A lot of 45 passes tap with 5 left, and drum's 12 takes it to -7, so drum is made. The
        // lot is at most the total, so some entry brings it to zero or below.
        if ((lot -= move.weight) <= 0) return (this->*move.make)();
    }
}

void Mischief::calmDown() {
    _tour.setSensor(std::nullopt);
    // useKey may have left several keys down by now, so each is let go.
    for (const Key key : KEYS) _tour.setKey(key, false);
    _tour.release();
}

Vec2 Mischief::chooseSpot() {
    const Glance glance;
    // An open popup overrides the button share, or a share of 0 would leave it to chance touches.
    // Without any controls the choice falls through to the lures.
    if (_dice.chance(glance.popup ? 0.6f : _buttonShare)) {
        const std::vector<Widget*> controls = glance.controls();
        if (!controls.empty()) return middleOf(_dice.pick(controls));
    }
    const std::vector<Rect> lures = findLures(glance, _dice);
    const bool isLured = !lures.empty() && _dice.chance(0.8f);
    const Rect area = isLured ? _dice.pick(lures) : VisibleRect::getVisibleRect();
    return withinWindow(_dice.pointIn(area));
}

Vec2 Mischief::chooseTool() {
    const std::vector<TreatmentTool*> tools = Glance().dueTools();
    if (tools.empty()) return chooseSpot();
    TreatmentTool* tool = _dice.pick(tools);
    const auto* spaTool = dynamic_cast<SpaTool*>(tool);
    // A spa tool is gripped by its touch node, which needn't be the tool's own node.
    Node* handle = spaTool ? spaTool->getTouchNode() : tool;
    return isOnScreen(handle) ? middleOf(handle) : chooseSpot();
}

Vec2 Mischief::chooseRim() {
    constexpr float RIM = 25;
    if (_dice.chance(0.5f)) {
        const std::vector<Widget*> controls = Glance().controls();
        if (!controls.empty()) return middleOf(_dice.pick(controls));
    }
    const Rect window = VisibleRect::getVisibleRect();
    const Vec2 anywhere = _dice.pointIn(window);
    const float inward = _dice.between(0, RIM);
    // Each edge gets one case in five, at a depth of up to 25, and the last case picks among the
    // four exact corners.
    switch (_dice.roll(0, 4)) {
        case 0: return withinWindow({window.minX() + inward, anywhere.y});
        case 1: return withinWindow({window.maxX() - inward, anywhere.y});
        case 2: return withinWindow({anywhere.x, window.minY() + inward});
        case 3: return withinWindow({anywhere.x, window.maxY() - inward});
        default:
            return withinWindow(
                _dice.pick<Vec2>({window.origin, window.at(anchor::TOP_LEFT),
                                  window.at(anchor::TOP_RIGHT), window.at(anchor::BOTTOM_RIGHT)}));
    }
}

Vec2 Mischief::near(Vec2 point, float distance) {
    // The square reaches the distance to each side, so a distance of 10 gives a square of 20 by
    // 20, whose corners lie about 14 away.
    return withinWindow(_dice.pointIn(Rect::around(point, {2 * distance, 2 * distance})));
}

float Mischief::chooseSpeed() {
    return _dice.pick<float>({Hand::USUAL, Hand::FAST, Hand::FAST, 3 * Hand::FAST, FLICK});
}

void Mischief::takeHold() {
    // A finger that is already down stays where it is seven times in ten, so the move carries on
    // with whatever an earlier one has taken up.
    if (!_tour.isPressed() || _dice.chance(0.3f)) _tour.press(chooseSpot());
}

void Mischief::perhapsLetGo() {
    // Four times in ten the finger stays down for the next move to inherit.
    if (_dice.chance(0.6f)) _tour.release();
}

void Mischief::tap() {
    _tour.tap(chooseSpot());
}

void Mischief::drum() {
    const Vec2 spot = chooseSpot();
    for (int left = _dice.roll(2, 8); left > 0; --left) {
        _tour.jab({near(spot, 10)});
        _tour.wait(_dice.roll(0, 8) * Clock::STEP);
    }
}

void Mischief::jab() {
    // Every further finger has a chance of 0.6, which makes 2.5 spots on average. Half of them
    // repeat the spot before.
    std::vector<Vec2> spots{chooseSpot()};
    while (_dice.chance(0.6f)) spots.push_back(_dice.chance(0.5f) ? spots.back() : chooseSpot());
    _tour.jab(spots);
}

void Mischief::drag() {
    takeHold();
    for (int legs = _dice.roll(1, 3); legs > 0; --legs) {
        // Chosen anew for each leg, since the slide before may have changed what is in view.
        const Vec2 goal = chooseSpot();
        _tour.slideTo(goal, chooseSpeed());
    }
    perhapsLetGo();
}

/// A tool is taken up, carried off, and let go where it may be hard to find again.
void Mischief::loseAtRim() {
    constexpr Vec2 LIFT{0, 40};
    if (!_tour.isPressed() || _dice.chance(0.5f)) {
        // The tool is first raised by 40 at a careful speed, and only then carried off at a speed
        // that may be a flick.
        _tour.press(chooseTool());
        _tour.slideTo(withinWindow(_tour.getFinger() + LIFT), Hand::CAREFUL);
    }
    const Vec2 goal = chooseRim();
    const float speed = chooseSpeed();
    if (_dice.chance(0.5f)) {
        // Round what lies in the middle, along the nearer side.
        const Rect window = VisibleRect::getVisibleRect();
        // In a window from 0 to 1000, a finger at 200 goes to x = 30, along that side to the
        // height of the goal, and then across to the goal.
        const float side =
            _tour.getFinger().x < window.midX() ? window.minX() + 30 : window.maxX() - 30;
        _tour.slideTo(withinWindow({side, _tour.getFinger().y}), speed);
        _tour.slideTo(withinWindow({side, goal.y}), speed);
    }
    _tour.slideTo(goal, speed);
    if (_dice.chance(0.8f)) _tour.release();
}

void Mischief::rub() {
    takeHold();
    // This spot is apart from where takeHold pressed, so the first stroke may cross the scene
    // before the rubbing begins.
    const Vec2 spot = chooseSpot();
    for (int strokes = _dice.roll(3, 12); strokes > 0; --strokes) {
        _tour.slideTo(near(spot, 70), Hand::FAST);
    }
    perhapsLetGo();
}

void Mischief::hold() {
    takeHold();
    _tour.wait(_dice.between(0.1f, 1.5f));
    perhapsLetGo();
}

void Mischief::landSecondFinger() {
    takeHold();
    _tour.pressAnother(chooseSpot());
    perhapsLetGo();
}

void Mischief::pressBack() {
    _tour.pressBack();
}

/// The device stays that way while the other moves go on.
void Mischief::tilt() {
    _tour.setSensor(Acceleration{_dice.between(-1.2f, 1.2f), _dice.between(-1, 1), 0});
    _tour.wait(_dice.between(0, 0.3f));
}

void Mischief::shake() {
    for (int jolts = _dice.roll(1, 10); jolts > 0; --jolts) {
        _tour.setSensor(
            Acceleration{_dice.between(-3, 3), _dice.between(-3, 3), _dice.between(-3, 3)});
        _tour.wait(2 * Clock::STEP);
    }
    // Unlike tilt, a shake clears the reading when it is done, and with it any tilt left from
    // before.
    _tour.setSensor(std::nullopt);
}

void Mischief::useKey() {
    const Key key = _dice.pick(KEYS);
    // Six times in ten the key goes down and stays down; otherwise it is let go, whether or not it
    // was pressed.
    _tour.setKey(key, _dice.chance(0.6f));
    _tour.wait(_dice.between(0, 0.3f));
}

void Mischief::switchAway() {
    _tour.game().enterBackground();
    // The finger is lifted between leaving and coming back, so a drag under way ends while the
    // game is in the background.
    _tour.release();
    _tour.wait(_dice.between(0, 0.5f));
    _tour.game().enterForeground();
}

void Mischief::dawdle() {
    _tour.wait(_dice.between(0.2f, 2));
}

}  // namespace playtest
