// MapScene: the buildings, the level buttons and what moves around them.

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/SavedData.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/scenes/MapScene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/Armature.h"
#include "engine/text/BitmapLabel.h"

using namespace namespaceWz;

namespace {

// clickedLevel takes a negative tag for a locked level; an unlocked button carries its level index
// instead.
constexpr int LOCKED_TAG = -1;
constexpr int NUMBER_RAISE = 8;

/// From each level's button to the foot of its balloon or fountain.
constexpr Vec2 DECORATION_OFFSETS[] = {{-400, -120}, {220, -110}, {-220, 27},
                                       {310, -150},  {-70, 20},   {320, -300}};
// An index into the offsets, so the fountain stands by the third button.
constexpr size_t FOUNTAIN_LEVEL = 2;

constexpr Vec2 HINT_OFFSET{0, 30};
constexpr Vec2 HINT_BOB{0, 30};

const char* pickBalloon() {
    return WzUtility::getRandNum(0, 1) == 0 ? "ballon_2" : "ballon";
}

}  // namespace

bool MapScene::initBuildings() {
    const ObjectGroup* group = tileMap()->getObjectGroup("hospital");
    if (!group) return false;

    for (const Value object : group->objects) {
        // Noted for each object, even one whose picture is missing, so that the index here stays
        // the object's index in the group. initBubble checks its level against this list.
        _buildingPositions.push_back(positionOf(object));
        // The first one is painted into the map itself.
        if (_buildingPositions.size() == 1) continue;
        Sprite* building = Sprite::create("MapScene/" + object["name"].asString() + ".png");
        if (!building) continue;
        building->setAnchorPoint(anchor::BOTTOM_LEFT);
        building->setPosition(positionOf(object));
        tileMap()->addChild(building, BUILDING_Z);
    }
    return true;
}

bool MapScene::initLevels() {
    logDebug("begin init levels");
    const ObjectGroup* group = tileMap()->getObjectGroup("levels");
    if (!group || group->objects.empty()) {
        logError("can not find \" levels \" group!");
        return false;
    }
    const int lastLevel = static_cast<int>(group->objects.size()) - 1;
    // The saved number may not fit this map: with six levels a saved 9 becomes 5, and a negative
    // one 0. Must be settled before the buttons are made, since they compare their level with it.
    _unlockedLevel = std::clamp(saved::getInt(saved::UNLOCKED_LEVEL, _unlockedLevel), 0, lastLevel);

    _levelButtons.clear();
    // The locked picture gives the size by which both kinds of button are placed.
    const SpriteFrame* frame = SpriteFrameCache::get().getFrame("button_h.png");
    if (frame) {
        logDebug("  init levels 1");
        for (const Value object : group->objects) addLevelButton(object, frame->getSize());
        logDebug("  init levels 7");
        // Has to follow the loop: a null button stands for the first one in the list.
        if (_isFirstVisit) showHintArrow(nullptr);
    }
    logDebug("out  init levels");
    return frame != nullptr;
}

void MapScene::addLevelButton(const Value& object, Size buttonSize) {
    logDebug("  init levels 2");
    const std::string name = object["name"].asString();
    // "level_3" gives the number "3" and the level index 2. In a name without an underscore find()
    // returns npos, which plus 1 is 0, so the whole name is taken.
    const std::string number = name.substr(name.find('_') + 1);
    const int level = Value(number).asInt() - 1;
    const bool unlocked = level <= _unlockedLevel;

    Sprite* button = Sprite::createWithSpriteFrameName(unlocked ? "button_g.png" : "button_h.png");
    if (!button) return;
    button->setPosition(positionOf(object) + buttonSize.center());
    button->setName(name);
    logDebug("  init levels 3");
    tileMap()->addChild(button, BUTTON_Z, unlocked ? level : LOCKED_TAG);
    // initArmature and lightUpLevel look buttons up by level index, and initBubble does the same
    // with the map's objects. The group therefore has to list the levels in order, from number 1.
    _levelButtons.emplace_back(button);
    logDebug("  init levels 4 ");

    const char* font = unlocked ? "fonts/button_g.fnt" : "fonts/button_h.fnt";
    if (auto* label = BitmapLabel::create(font, number)) {
        logDebug("  init levels 5");
        label->setPosition(_G_GetCenterOfNode(button, 0, NUMBER_RAISE));
        button->addChild(label);
    }
    // The name of a way point, not its index; clickedLevel reads it and has findWayPoint look it
    // up.
    button->setUserObject(object["way_point"]);
    logDebug("  init levels 6");
    initBubble(level, unlocked);
}

void MapScene::initTouchListener() {
    _contentLayer->addTouchListener({.began = [this](const Touch& touch) {
        // The bubble comes first, since it may cover a button: a touch on it must not also set the
        // car off. One listener serves all the buttons, and a level is chosen at the press, not at
        // the release.
        if (_scrollMap->isMapScrolling() || isOnLockBubble(touch.location)) return false;
        for (const Sprite* button : _levelButtons) {
            if (!button->containsWorldPoint(touch.location)) continue;
            clickedLevel(button);
            return true;
        }
        return false;
    }});
}

void MapScene::initArmature() {
    // Offsets and buttons are paired by index, so the shorter of the two lists sets the number of
    // decorations.
    const size_t count = std::min(std::size(DECORATION_OFFSETS), _levelButtons.size());
    for (size_t i = 0; i < count; ++i) {
        Armature* decoration = Armature::create(i == FOUNTAIN_LEVEL ? "Fountain" : pickBalloon());
        if (!decoration) continue;
        decoration->setAnchorPoint(anchor::BOTTOM);
        decoration->setPosition(_levelButtons[i]->getPosition() + DECORATION_OFFSETS[i]);
        tileMap()->addChild(decoration, DECORATION_Z);
        decoration->getAnimation().play(0);
    }
}

// Points at the given button, or at the first one for null. With no button at all nothing is
// shown.
void MapScene::showHintArrow(const Sprite* button) {
    if (!button && !_levelButtons.empty()) button = _levelButtons.front();
    Sprite* arrow = Sprite::createWithSpriteFrameName("map_arrow.png");
    if (!button || !arrow) return;

    arrow->setName("hint_arrow");
    arrow->setAnchorPoint(anchor::BOTTOM);
    arrow->setPosition(button->getPosition() + HINT_OFFSET);
    tileMap()->addChild(arrow, HINT_Z);
    // moveBy is relative, so the arrow bobs about the place set above and returns to it.
    arrow->runAction(act::forever(act::thereAndBack(act::moveBy(1, HINT_BOB))));
}
