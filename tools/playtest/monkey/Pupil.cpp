/*
 * Makes one correct move at a time, judged by what is in view. Each public move lifts the finger,
 * looks at the scene, does one small thing and returns, so the caller repeats it until its goal is
 * reached. The moves fall through to one another: moveOn hands what it doesn't handle to
 * moveInTreatment, which leaves any place without a treatment by way of leavePlace. No plan is
 * kept between moves, so a wild move in between does no harm to the next choice.
 */
#include "tools/playtest/monkey/Pupil.h"

#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/framework/FinishLayer.h"
#include "Classes/framework/UnlockPopup.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/MiniTipsLayer.h"
#include "Classes/scenes/MapScene.h"
#include "engine/scene/Director.h"
#include "engine/ui/Control.h"
#include "tools/playtest/tours/MapPlayer.h"

namespace playtest {
namespace {

// Seconds to wait when there is nothing to tap. The wait moves the clock on, and the callers'
// loops depend on that to reach their deadlines.
constexpr double MOMENT = 0.25;
/// Enough for any level.
constexpr int POCKET_GEMS = 10, POCKET_COINS = 300;

// Signs that something wants a touch: treat looks for them before it works a handle, and
// chooseControl goes to the button nearest to one.
const std::vector<std::string> POINTERS{"arrow.png", "Levels/hand.png", "hand0.png"};
/// Where tools go that have no target rectangle.
const std::vector<std::string> GOALS{"Levels/arrow.png", "Level1/heart.png",
                                     "level1/grass.png", "level1/ironwire.png",
                                     "level1/paper.png", "level1/peachpit.png"};
const std::vector<std::string> DISH{"level1/tray.png"};
// chooseControl passes these over, for they lead away from the treatment instead of through it.
const std::vector<std::string> HUD{"btn_map", "btn_skip", "icon_achievement", "coin_add",
                                   "gem_add"};

void topUp(int gems, int coins) {
    // Fills up to the amount and doesn't add it: 3 gems topped up to 10 get 7 more, and 12 stay
    // 12.
    if (saved::gems() < gems) saved::addGems(gems - saved::gems());
    if (saved::coins() < coins) saved::addCoins(coins - saved::coins());
}

}  // namespace

bool Pupil::isAtMap() {
    const Glance glance;
    return !Director::get().isInTransition() && glance.placeAs<MapScene>() && !glance.popup &&
           glance.control({"btn_home"});
}

void Pupil::moveOn() {
    _tour.release();
    const Glance glance;
    if (isAtMap()) return chooseOnMap(glance);
    if (glance.placeAs<MiniGamesScene>() && _dice.chance(0.25f)) {
        // The other three times in four the move falls through and leaves the mini-games.
        return tapOrWait(glance.control({format("choose_%d", _dice.roll(1, 4))}));
    }
    // The 3 in 100 that fall through are what gets it out of a mini-game again.
    if (glance.placeAs<MiniGameLayer>() && !glance.popup && _dice.chance(0.97f)) {
        return _tour.tap(withinWindow(_dice.pointIn(VisibleRect::getVisibleRect())));
    }
    Widget* onward = glance.control({"btn_resume", "btn_continue"});
    // Half the time the button is passed over, so that the other ways out get their turn.
    if (onward && _dice.chance(0.5f)) return tapOrWait(onward);
    moveInTreatment();
}

void Pupil::moveInTreatment() {
    _tour.release();
    const Glance glance;
    if (!glance.treatment) return leavePlace(glance);
    // Comes before the general popup case, which would try other buttons.
    if (glance.popupAs<FinishLayer>()) {
        // Only the popup of a skip can be closed.
        return tapOrWait(glance.control({"btn_close", "btn_ok"}));
    }
    glance.popup ? dismissPopup(glance) : treat(glance);
}

void Pupil::moveTowardsMap() {
    _tour.release();
    leavePlace(Glance());
}

void Pupil::tapOrWait(Node* node) {
    // A button that can't be tapped yet costs a moment, and the next move looks again.
    if (isOnScreen(node) && !Director::get().isInTransition()) _tour.tap(middleOf(node));
    else _tour.wait(MOMENT);
}

void Pupil::dismissPopup(const Glance& glance) {
    if (glance.popupAs<MiniTipsLayer>()) return _tour.tap(VisibleRect::center());
    // btn_yes is not among these, so a question is turned down here. Only leavePlace says yes, and
    // only while pic_map is shown.
    tapOrWait(glance.control({"btn_no", "btn_close", "btn_exit", "btn_ok"}));
}

void Pupil::leavePlace(const Glance& glance) {
    if (!glance.popup) {
        return tapOrWait(glance.control({"btn_map", "btn_play", "btn_back", "btn_pause"}));
    }
    const Node* question = glance.popup->findByName("pic_map");
    question && question->isShown() ? tapOrWait(glance.control({"btn_yes"})) : dismissPopup(glance);
}

void Pupil::chooseOnMap(const Glance& glance) {
    if (_dice.chance(0.15f)) return tapOrWait(glance.control({"gem_add"}));
    // Like a child, it goes by the buttons that the map shows, and not by what was saved.
    const int unlocked = lastOpenLevel();
    // No level button counts as open at the moment, so there is nothing to choose from yet.
    if (unlocked < 0) return _tour.wait(MOMENT);
    // With levels 0 to 2 open, every roll from 3 up becomes 3, the first locked level. With all
    // open the cap changes nothing.
    const int level = std::min(_dice.roll(0, CustomLevelLayer::LEVEL_COUNT - 1), unlocked + 1);
    if (level > unlocked) topUp(POCKET_GEMS, POCKET_COINS);
    bringIntoView(_tour, level);
    // Looks anew, as bringing the level into view may have changed which buttons can be seen.
    tapOrWait(level > unlocked ? Glance().control({"btn_unlock"}) : levelButton(level));
}

void Pupil::treat(const Glance& glance) {
    if (Director::get().isInTransition()) return _tour.wait(MOMENT);
    if (!glance.pictures({"IPAD.png"}).empty()) return moveDevice();
    const std::vector<Node*> handles = glance.handles();
    // The remaining tenth goes on to tools and buttons, in case the sign points at one of those
    // and not at a handle.
    if (!handles.empty() && !glance.pictures(POINTERS).empty() && _dice.chance(0.9f)) {
        return work(_dice.pick(handles));
    }
    if (const auto tools = glance.dueTools(); !tools.empty()) {
        TreatmentTool* tool = _dice.pick(tools);
        return tool->isToolLocked() ? buy(tool) : use(tool);
    }
    tapOrWait(chooseControl(glance));
}

void Pupil::buy(TreatmentTool* tool) {
    topUp(tool->getGemNum(), 0);
    tapOrWait(tool);
    // A second look, for the button to buy with can only show up after the tap on the tool.
    tapOrWait(Glance().control({"btn_yellow_l"}));
}

void Pupil::use(TreatmentTool* tool) {
    constexpr int STROKES = 30;
    constexpr double FOR_TARGET_TO_COME = 0.6;
    // The tool may be removed while it is in use, so it is held weakly, and the loop asks whether
    // it is still in hand before it reads from it.
    const Weak<TreatmentTool> held = tool;
    _player.grab(tool);
    if (!_player.isHolding()) return _tour.wait(MOMENT);
    // Some targets appear only after the tool is taken up.
    if (held->getBoneRectCount() == 0) _tour.wait(FOR_TARGET_TO_COME);

    // Ends when the targets are gone, when the tool is no longer held, or after 30 strokes, so a
    // target that doesn't react can't keep it here.
    for (int i = 0; i < STROKES && _player.isHolding() && held->getBoneRectCount() > 0; ++i) {
        const Rect target = _player.getTarget();
        // Keeps to the middle 80 percent: on a target 100 wide, the outer 10 on each side are left
        // out.
        _player.carryTo(_dice.pointIn(Rect::around(target.center(), target.size * 0.8f)));
    }
    for (const auto* sights : {&GOALS, &DISH}) {
        // Looked up again for the dish, since carrying the tool to a goal may have changed the
        // scene.
        const std::vector<Sprite*> goals = Glance().pictures(*sights);
        if (_player.isHolding() && !goals.empty()) _player.carryTo(middleOf(_dice.pick(goals)));
    }
    _tour.release();
}

/// It may want a tap, a rub or a pull in any direction.
void Pupil::work(Node* handle) {
    constexpr float PULL = 200;
    const Vec2 grip = middleOf(handle);
    _tour.press(grip);
    // Two of the five ways have no length, so the finger lifts where it landed, which makes a tap.
    const Vec2 way = _dice.pick<Vec2>({{}, {}, {-1, 0}, {1, 0}, {0, -1}});
    _tour.slideTo(withinWindow(grip + way * PULL));
    _tour.release();
}

/// A tilt to the left, and as a jolt it is a shake as well.
void Pupil::moveDevice() {
    // The second, empty reading takes the tilt away again, so it doesn't reach into later moves.
    for (const std::optional<Acceleration> reading :
         {std::optional(Acceleration{.x = -0.8}), std::optional<Acceleration>()}) {
        _tour.setSensor(reading);
        _tour.wait(MOMENT);
    }
}

/// The one at an arrow, or else any that is neither locked nor part of the HUD.
Widget* Pupil::chooseControl(const Glance& glance) {
    std::vector<Widget*> controls = glance.controls();
    std::erase_if(controls, [](Widget* each) {
        return !dynamic_cast<Control*>(each) || std::ranges::count(HUD, each->getName()) > 0 ||
               each->getChildByTag(CustomLevelLayer::LOCK_TAG);
    });
    const std::vector<Sprite*> arrows = glance.pictures(POINTERS);
    if (!arrows.empty() && !controls.empty()) {
        // Measured from the first arrow only. The check for an empty list above is needed, since
        // the result is dereferenced.
        return *std::ranges::min_element(controls, {}, [&arrows](Widget* each) {
            return middleOf(each).distanceTo(middleOf(arrows.front()));
        });
    }
    if (!controls.empty()) return _dice.pick(controls);
    // The free designs come first in their row.
    if (Widget* row = glance.control({"ScrollView"})) {
        const Vec2 middle = middleOf(row);
        // Pulls the row to the right, which brings its beginning into view for a later move.
        _tour.drag(middle, withinWindow(middle + Vec2(250, 0)));
    }
    return nullptr;
}

}  // namespace playtest
