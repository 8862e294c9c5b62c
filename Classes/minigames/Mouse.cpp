/*
 * Runs whack-a-mole on a grid of nine holes. The inherited timer calls generateGears, which gives
 * an idle hole a random occupant and lets it appear. A touch is matched to a hole and goes to
 * strike, which swings the hammer and then, if the state of the hole allows a hit, adds points or
 * ends the game. The holes run their own animations, and this class asks them for their type and
 * state.
 */
#include "Classes/minigames/Mouse.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "engine/skeleton/ArmatureStore.h"

using namespaceWz::WzUtility;

namespace {

constexpr char SKELETON[] = "Whac_A_Mole";

constexpr int POINTS_PER_HIT = 5, POINTS_PER_GEM = 15;
constexpr float SPAWN_SECONDS = 0.5f;
constexpr int CHARACTERS_IN_TEN = 6;
constexpr float EXPLOSION_SECONDS = 2;

constexpr int SIDE = 3, HOLE_COUNT = SIDE * SIDE;
constexpr Vec2 GRID_FROM_CENTER{0, 100};
constexpr float HOLE_SPACING = 200, HOLE_SCALE = 0.7f;
// Relative to the hole's position: 80 to either side, 120 below and 40 above. At a spacing of 200
// these areas do not overlap, so a touch matches one hole at most.
constexpr Rect HOLE_TARGET{-80, -120, 160, 160};
constexpr Vec2 HAMMER_FROM_HOLE{50, 0};
constexpr float HAMMER_SCALE = 0.8f;
constexpr int FIRST_HOLE_Z = 50, HAMMER_Z = 200;

}  // namespace

Mouse::Mouse() : SpawningGame(SPAWN_SECONDS) {}

bool Mouse::init() {
    if (!initWithUI("", true)) return false;
    setBackground("MiniGames/Mouse/mouse_bg.png");
    ArmatureStore::add("MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson");
    if (!initHoles()) return false;
    setTouchEnable();
    return true;
}

bool Mouse::initHoles() {
    const Vec2 center =
        _G_GetPosition(DESIGN_SIZE.width / 2, DESIGN_SIZE.height / 2) + GRID_FROM_CENTER;
    for (int index = 0; index < HOLE_COUNT; ++index) {
        // The movement names stay empty until generateGears calls setHole.
        auto* hole = MouseHole::create(SKELETON, "", "", "");
        if (!hole) return false;
        // Index 0 gives column -1 and row -1, the lower left; index 5 gives column 1 and row 0,
        // the right end of the middle row.
        const int column = index % SIDE - 1, row = index / SIDE - 1;
        hole->setPosition(center + Vec2(column, row) * HOLE_SPACING);
        hole->setScale(HOLE_SCALE);
        addToContentLayer(hole, FIRST_HOLE_Z + index, 0);
        _holes.emplace_back(hole);
    }
    return true;
}

void Mouse::setTouchEnable() {
    const auto began = [this](const Touch& touch) {
        for (const auto& hole : _holes) {
            if (!HOLE_TARGET.contains(touch.location - hole->getPosition())) continue;
            strike(hole);
            return true;
        }
        return false;
    };
    listenToTouches({.began = began, .swallows = false});
}

// The course of the game

int Mouse::getCurrency() {
    // Whole gems only: eight hits make 40 points and so 2 gems.
    return _score / POINTS_PER_GEM;
}

void Mouse::generateGears() {
    MouseHole* hole = pickIdleHole();
    if (!hole) return;
    // The range includes both ends, as the other calls here also expect, so 7 to 10 bring a bomb,
    // four times in ten.
    if (WzUtility::getRandNum(1, 10) > CHARACTERS_IN_TEN) {
        hole->setHole(MouseHoleType::BOMB, "bomb_appear", "bomb_disappear", "bomb_boom");
    } else {
        constexpr int LAST = CHARACTER_NAME_LIST.size() - 1;
        const std::string name = CHARACTER_NAME_LIST[WzUtility::getRandNum(0, LAST)];
        hole->setHole(MouseHoleType::CHARACTER, name + "_appear", name + "_disappear",
                      name + "_stun");
    }
    hole->appear();
}

MouseHole* Mouse::pickIdleHole() const {
    // Starts at a random hole and goes on from there, wrapping round: 7, 8, 0, 1 and so on. If all
    // nine are busy, the result is null and this beat brings nothing.
    const int first = WzUtility::getRandNum(0, HOLE_COUNT - 1);
    for (int tried = 0; tried < HOLE_COUNT; ++tried) {
        MouseHole* hole = _holes[(first + tried) % HOLE_COUNT];
        if (hole->getHoleState() == MouseHole::State::IDLE) return hole;
    }
    return nullptr;
}

// A tap

void Mouse::strike(MouseHole* hole) {
    // The hammer swings and the sound plays even when the hit does not count, since a hole keeps
    // the type of its last occupant. A hole that has had none gets the hammer alone.
    showHammer(hole);
    if (hole->getHoleType() == MouseHoleType::BOMB) {
        playSound("MiniGames/Sounds/mouse/bomb.mp3");
        if (hole->canBeHit()) touchBomb(hole);
    } else if (hole->getHoleType() == MouseHoleType::CHARACTER) {
        playSound("MiniGames/Sounds/mouse/drum_hit.mp3");
        if (hole->canBeHit()) touchCharacter(hole);
    }
}

void Mouse::showHammer(MouseHole* hole) {
    // Made at the first strike and then reused; the complete handler hides it after each swing.
    if (!_hammer) {
        _hammer = Armature::create(SKELETON);
        if (!_hammer) return;
        _hammer->setScale(HAMMER_SCALE);
        _hammer->getAnimation().setCompleteHandler([this] { _hammer->setVisible(false); });
        addToContentLayer(_hammer, HAMMER_Z, 0);
    }
    _hammer->setVisible(true);
    _hammer->setPosition(hole->getPosition() + HAMMER_FROM_HOLE);
    _hammer->getAnimation().play("hammer", Loop::Once);
}

void Mouse::touchBomb(MouseHole* hole) {
    hole->onhit();
    gameOver();
    runAfter(EXPLOSION_SECONDS, [this] { popupFinishLayer(); });
}

void Mouse::touchCharacter(MouseHole* hole) {
    // Puts the hole in the HIT state, so a second tap on the stunned animal does not score again.
    hole->onhit();
    _score += POINTS_PER_HIT;
    showLabel(hole, std::to_string(POINTS_PER_HIT));
    refreshScoreText();
}

void Mouse::showLabel(MouseHole* hole, const std::string& amount) {
    showRisingLabel(_scoreLabel, GAIN_FONT, "+" + amount, hole->getPosition());
}
