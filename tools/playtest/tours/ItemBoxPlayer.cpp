/*
 * Finds a design in the scrolling row by its number, brings it into view with slow swipes, and
 * unlocks or uses it. The other functions all go through reachDesign, which lifts the finger first
 * and may move the row, even when only the lock is asked for. Unlocking is checked by the badge
 * going and by the coin balance.
 */
#include "tools/playtest/tours/ItemBoxPlayer.h"

#include "Classes/SavedData.h"
#include "Classes/framework/UnlockPopup.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/levels/steps/ItemBox.h"
#include "engine/ui/ImageView.h"

namespace playtest {
namespace {

using steps::ItemBox;

constexpr int PRICE = 300;
constexpr float SWIPE = 200;
constexpr int MOST_SWIPES = 8;
/// Long enough that letting go does not fling the row.
constexpr double REST = 0.3;

// Counts only visible buttons, in the order of the row's children, so other nodes and hidden
// designs do not shift the numbers.
Button* buttonOf(Tour& tour, ScrollView* row, int number) {
    int count = 0;
    for (Node* child : row->getInner()->getChildren()) {
        auto* button = dynamic_cast<Button*>(child);
        if (button && button->isVisible() && ++count == number) return button;
    }
    tour.expect(false, format("the box holds design %d", number));
    return nullptr;
}

}  // namespace

Button* reachDesign(Tour& tour, int number) {
    tour.release();
    const Ptr<ScrollView> row = tour.waitFor<ScrollView>("ScrollView");
    Button* button = buttonOf(tour, row, number);
    // The farthest that the two centres may lie apart with the button still wholly inside the row:
    // for a row 600 wide and a button 100 wide, 250.
    const float reach = (row->getContentSize().width - button->getContentSize().width) / 2;
    for (int swipes = 0;; ++swipes) {
        const Vec2 middle = steps::worldCenterOf(row);
        const float distance = steps::worldCenterOf(button).x - middle.x;
        if (std::abs(distance) <= reach) return button;
        tour.expect(swipes < MOST_SWIPES, "the design can be scrolled into view");
        tour.press(middle);
        // The row follows the finger, so a design to the right is fetched by a swipe to the left.
        tour.slideBy({distance > 0 ? -SWIPE : SWIPE, 0});
        tour.wait(REST);
        tour.release();
    }
}

bool isDesignLocked(Tour& tour, int number) {
    return reachDesign(tour, number)->getChildByTag(CustomLevelLayer::LOCK_TAG);
}

void unlockDesign(Tour& tour, int number, const std::string& popupPicture) {
    tour.expect(isDesignLocked(tour, number), "the design is locked");
    const Ptr<Button> button = reachDesign(tour, number);
    // Read before the tap, as the balance is compared afterwards. With 450 coins, 150 must be
    // left; a design that is not for coins must leave all 450.
    const bool forCoins = button->getTag() == ItemBox::FOR_COINS;
    const int coinsLeft = saved::coins() - (forCoins ? PRICE : 0);
    tour.expect(coinsLeft >= 0, "there are enough coins for the design");

    tour.tap(button);
    if (forCoins) {
        tour.waitUntil("the coin popup", [] { return see<UnlockPopup>(); });
        tour.shot(format("buy design %d", number));
        if (!popupPicture.empty()) {
            const SpriteFrame* shown = see<ImageView>("item")->getPicture();
            tour.expect(shown && shown->getName() == popupPicture,
                        "the popup shows " + popupPicture);
        }
        tour.tapButton("btn_yellow_l");
    }
    tour.waitUntil("the badge to go",
                   [&] { return !button->getChildByTag(CustomLevelLayer::LOCK_TAG); });
    tour.expectEqual(saved::coins(), coinsLeft, "the coin balance");
}

void chooseDesign(Tour& tour, int number, const std::string& popupPicture) {
    if (isDesignLocked(tour, number)) unlockDesign(tour, number, popupPicture);
    // Fetched again because unlocking may have come in between; the design must also take touches
    // before it is tapped.
    const Ptr<Button> button = reachDesign(tour, number);
    tour.waitUntil("the design to take touches", [&] { return button->isUsable(); });
    tour.tap(button);
}

}  // namespace playtest
