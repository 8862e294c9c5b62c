/*
 * Buys locked tools with gems and items with coins in a running practice level. The tests set the
 * balance, start the level with its prices, tap the tool or open a popup, and confirm. They then
 * compare the balance, the lock badges, the lit tool and the hints, and, when the money falls
 * short, where the player is sent. The tool tests run for tools in a tray and for self-contained
 * ones.
 */
#include <gmock/gmock.h>

#include "Classes/SavedData.h"
#include "Classes/framework/UnlockItemLayer.h"
#include "Classes/framework/UnlockItemLayerWz.h"
#include "Classes/scenes/ShopScene.h"
#include "engine/ui/ImageView.h"
#include "tests/Classes/framework/LevelFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

class BuyingToolsTest : public LevelFixture, public testing::WithParamInterface<ToolKind> {
protected:
    void startWith(int gems, std::vector<int> prices) {
        // The balance is stored before the level starts, so the scene shows it from its first
        // frame.
        setEncIntDefault(saved::GEMS, gems);
        start(GetParam(), std::move(prices));
    }
    void offer(int tool) { tap(level->tools[tool].get()); }
    void buy(int tool) {
        offer(tool);
        tapButton("btn_yellow_l");
    }
    bool hasBadge(int tool) const {
        // The child's pointer turns into a bool: a tool without a lock has no child with that tag.
        return level->tools[tool]->getChildByTag(CustomLevelLayer::LOCK_TAG);
    }
};

INSTANTIATE_TEST_SUITE_P(, BuyingToolsTest,
                         testing::Values(ToolKind::Tray, ToolKind::SelfContained),
                         [](const auto& each) {
                             return each.param == ToolKind::Tray ? "Tray" : "SelfContained";
                         });

TEST_P(BuyingToolsTest, TheSceneWaitsForALockedToolWhichThenStaysBought) {
    startWith(5, {0, 5, 0});
    use(0);
    EXPECT_TRUE(hasBadge(1));
    // The first tool is done, but the turn does not pass to the second while it is locked.
    EXPECT_FALSE(isLit(1));

    offer(1);
    EXPECT_EQ(textOf("text_number"), "5");
    // The pictures count from one, so the tool at index 1 has `unlock_2`.
    EXPECT_EQ(shown<ImageView>("item")->getPictureName(), "level1_9/unlock_2.png");
    tapButton("btn_close");
    EXPECT_EQ(saved::gems(), 5);

    buy(1);
    EXPECT_EQ(textOf("text_gem"), "0");
    EXPECT_EQ(getEncString("L191T", ""), "KELVOR");
    EXPECT_FALSE(hasBadge(1));
    EXPECT_TRUE(isLit(1));
    use(1);
    EXPECT_TRUE(isLit(2));

    // With no gems left, the missing badge can only come from the stored purchase, though the
    // price is still 5.
    startWith(0, {0, 5, 0});
    EXPECT_FALSE(hasBadge(1));
    use(0);
    EXPECT_TRUE(isLit(1));
}

TEST_P(BuyingToolsTest, ALockedFirstToolIsUsableAtOnceWhenBought) {
    startWith(9, {5, 0, 0});
    buy(0);
    // Buying does not finish a turn: the second tool lights up only after the first has been used.
    EXPECT_FALSE(isLit(1));
    use(0);
    EXPECT_EQ(level->getToolsDoneCount(), 1);
    EXPECT_TRUE(isLit(1));
}

TEST_P(BuyingToolsTest, AnArrowAndARattlingBadgeShowTheToolThatMustBeBought) {
    // The arrow's lower end must lie within 25 units of the tool's top, and the badge must run
    // exactly one action. Ask it only for a tool that is still locked, as the badge is read
    // without a check.
    const auto isHintedAt = [this](int tool) {
        wait(0.2);
        const Node* arrow = shown(CustomLevelLayer::LOCK_ARROW);
        const Node* badge = level->tools[tool]->getChildByTag(CustomLevelLayer::LOCK_TAG);
        const Vec2 top = level->tools[tool]->getWorldBox().at(anchor::TOP);
        return arrow && isNear(arrow->getWorldBox().at(anchor::BOTTOM), top, 25) &&
               badge->countRunningActions() == 1;
    };
    startWith(10, {5, 0, 5});
    EXPECT_TRUE(isHintedAt(0));
    buy(0);
    use(0);
    EXPECT_FALSE(shown(CustomLevelLayer::LOCK_ARROW)) << "the last tool's turn has not come";

    use(1);
    EXPECT_TRUE(isHintedAt(2));
    offer(2);
    tapButton("btn_close");
    level->dismissIndicator();
    EXPECT_TRUE(isHintedAt(2));
    // The hint came back after it was dismissed, as one arrow and not as a second one on top.
    EXPECT_EQ(level->getIndicatorLayer()->getChildCount(), 1u);

    buy(2);
    wait(0.2);
    EXPECT_EQ(level->getIndicatorLayer()->getChildCount(), 0u);
}

TEST_P(BuyingToolsTest, TooFewGemsLeadToTheMiniGames) {
    // One gem short of the price, and a balance below zero: neither may buy or change the balance.
    for (const int gems : {4, -1}) {
        startWith(gems, {5, 0, 0});
        buy(0);
        EXPECT_TRUE(hasBadge(0));
        EXPECT_EQ(saved::gems(), gems);
        EXPECT_FALSE(shown<UnlockPopup>());
        EXPECT_TRUE(shown("text_1"));
        tapButton("btn_no");
        EXPECT_THAT(level->waysOut, IsEmpty());

        buy(0);
        tapButton("btn_yes");
        EXPECT_THAT(level->waysOut, ElementsAre("mini-games"));
    }
}

/// Only a self-contained tool can be touched before its turn.
class BuyingEarlyTest : public BuyingToolsTest {};
// A suite of its own keeps the tests below to one kind; those of the base class are not run again
// for it.
INSTANTIATE_TEST_SUITE_P(, BuyingEarlyTest, testing::Values(ToolKind::SelfContained),
                         [](const auto&) { return "SelfContained"; });

TEST_P(BuyingEarlyTest, TheToolWaitsForItsTurnAndTheSceneForTheToolItNeeds) {
    startWith(20, {0, 5, 7});
    use(0);
    buy(2);
    // 20 - 7 = 13. The third tool is paid for, but using it before the second leaves the count of
    // finished tools at 1.
    EXPECT_EQ(saved::gems(), 13);
    use(2);
    EXPECT_EQ(level->getToolsDoneCount(), 1);
    EXPECT_EQ(level->getCurrentToolIndex(), 0);

    buy(1);
    use(1);
    use(2);
    EXPECT_EQ(waitForReward(), "70/70");
}

TEST_P(BuyingEarlyTest, TheSceneGoesOnWhenTheToolsTurnCameUnderThePopup) {
    startWith(5, {0, 5, 0});
    level->stepSeconds = 2;
    use(0);
    offer(1);
    // With the 0.7 seconds that `use` has waited, the 2-second step ends while the popup is still
    // open.
    wait(2);
    tapButton("btn_yellow_l");
    EXPECT_TRUE(isLit(1));
}

class BuyingItemsTest : public LevelFixture {
protected:
    void buyWith(int coins, int gems) {
        setEncIntDefault(saved::COINS, coins);
        setEncIntDefault(saved::GEMS, gems);
        start();
        level->addChild(UnlockItemLayerWz::create(level, "lit", 4), XkLayer::POPUP_Z);
        EXPECT_EQ(textOf("text_number"), "300");
        tapButton("btn_yellow_l");
        EXPECT_FALSE(shown<UnlockPopup>());
    }
};

TEST_F(BuyingItemsTest, AnItemCostsThreeHundredCoins) {
    buyWith(300, 0);
    EXPECT_EQ(level->boughtItems, 1);
    EXPECT_EQ(textOf("text_coin"), "0");
}

TEST_F(BuyingItemsTest, AnItemCanAlsoBeAnnouncedByItsNumberOrGivenAway) {
    setEncIntDefault(saved::COINS, 599);
    start();
    const Ptr<UnlockItemLayerWz> popup = UnlockItemLayerWz::create(level, "lit", 4);
    popup->unlockPopTool();
    // The first call takes 300 of the 599 coins; the second finds 299, buys nothing and shows a
    // message.
    popup->unlockPopTool();
    EXPECT_THAT(level->wonItems, ElementsAre(4));
    EXPECT_EQ(textOf("text_coin"), "299");
    EXPECT_TRUE(shown("text_1"));
    tapButton("btn_no");

    level->addChild(UnlockItemLayer::create(level, "lit"), XkLayer::POPUP_Z);
    tapButton("btn_yellow_l");
    EXPECT_EQ(level->boughtItems, 1);
    // The plain layer gives the item away, so the balance stays at 299.
    EXPECT_EQ(saved::coins(), 299);
}

TEST_F(BuyingItemsTest, TooFewCoinsLeadToTheShopOrWithFewGemsToTheMiniGames) {
    // With too few coins, the gems decide: 19 lead to the mini-games, 20 to the question that
    // opens the shop.
    for (const int coins : {299, -1}) {
        buyWith(coins, 19);
        EXPECT_THAT(level->waysOut, ElementsAre("mini-games"));

        buyWith(coins, 20);
        EXPECT_TRUE(shown("text_2"));
        tapButton("btn_yes");
        EXPECT_FALSE(shown("text_2"));
        EXPECT_TRUE(shown<ShopScene>());
        EXPECT_EQ(level->boughtItems, 0);
        EXPECT_EQ(saved::coins(), coins);
    }
}
