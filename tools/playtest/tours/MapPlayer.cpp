/*
 * Works the map screen for the tours: it finds a level's button by name, reads from the button's
 * tag whether the level is open, and scrolls until the button shows. The driving and buying
 * helpers scroll first, because what they press has to be on screen.
 */
#include "tools/playtest/tours/MapPlayer.h"

#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/scenes/StoryScene.h"
#include "tools/playtest/core/Tour.h"

namespace playtest {

// Button names count from 1, so level 0 has "level_1".
Node* levelButton(int level) {
    return see(format("level_%d", level + 1));
}

int lastOpenLevel() {
    int last = -1;
    // An open level's button carries its level, a locked one another tag.
    for (int level = 0; const Node* button = levelButton(level); ++level) {
        if (button->getTag() == level) last = level;
    }
    return last;
}

void bringIntoView(Tour& tour, int level) {
    constexpr int MOST_DRAGS = 8;
    constexpr float LONGEST_DRAG = 400, NEAR_ENOUGH = 40;
    // There is only scenery along the edge.
    const Vec2 grip = VisibleRect::left() + Vec2(12, 0);
    tour.expect(levelButton(level), "the level has a button");
    // Looks the button up afresh on each call, since a drag moves it. With the button 1000 above
    // the grip this gives -1000, and the loop drags by -400, -400 and -200 if the map follows the
    // finger.
    const auto way = [&] { return grip.y - levelButton(level)->getWorldBox().midY(); };

    for (int i = 0; i < MOST_DRAGS && std::abs(way()) > NEAR_ENOUGH; ++i) {
        const float before = way();
        tour.drag(grip, grip + Vec2(0, std::clamp(before, -LONGEST_DRAG, LONGEST_DRAG)),
                  Hand::FAST);
        // A drag that moved nothing has met the map's end; the check below then decides.
        if (way() == before) break;
    }
    tour.expect(isOnScreen(levelButton(level)), "the level's button is in view");
}

void driveToLevel(Tour& tour, int level) {
    bringIntoView(tour, level);
    tour.tap(levelButton(level));
    tour.waitUntil("the story", [] { return see<StoryScene>(); });
}

void pressLockBubble(Tour& tour, int level) {
    bringIntoView(tour, level);
    tour.tapButton("btn_unlock");
}

void unlockLevel(Tour& tour, int level) {
    pressLockBubble(tour, level);
    tour.expectEqual(saved::getInt(saved::UNLOCKED_LEVEL), level, "the level that was bought");
    tour.waitUntil("the level to open", [level] { return levelButton(level)->getTag() == level; });
}

}  // namespace playtest
