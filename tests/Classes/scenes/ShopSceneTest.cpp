/*
 * Buys coins in the shop and watches what its opener is told, what the balance becomes and how the
 * panel drops in. Each test waits for the drop to end before it presses, except the one about
 * pressing too early.
 */
#include "Classes/scenes/ShopScene.h"

#include "Classes/SavedData.h"
#include "tests/support/GameTest.h"

namespace {

class Shop : public GameTest {
protected:
    /// Answers what the shop told its opener.
    std::string buyWith(int gems) {
        // Sets the gems outright, so that a second purchase does not depend on what the first one
        // left.
        setEncIntDefault(saved::GEMS, gems);
        std::string told;
        auto* shop = add(ShopScene::create());
        shop->setRefreshUIEnable([&] { told += format("%d coins, ", saved::coins()); });
        shop->setLessGemsCallback([&] { told += "too few gems, "; });
        shop->setCloseCallback([&](ShopScene* closing) {
            told += closing->isPlayCoinAnimation() ? "closed with a coin" : "closed";
        });
        wait(1.6);
        tap(find("btn_20"));
        return told;
    }
};

TEST_F(Shop, TellsItsOpenerWhatHappenedBeforeItCloses) {
    EXPECT_EQ(buyWith(19), "too few gems, closed");
    EXPECT_EQ(buyWith(20), "100 coins, closed with a coin");
}

TEST_F(Shop, KeepsWhatWasBankedWhileItWasOpen) {
    saved::addGems(20);
    add(ShopScene::createWithCoin());
    wait(1.6);
    saved::addCoins(90);
    saved::addGems(3);
    tap(find("btn_20"));
    // 90 banked meanwhile and 100 bought make 190; 20 + 3 - 20 leaves 3 gems. Balances remembered
    // from the opening would lose the 90 and the 3.
    EXPECT_EQ(saved::coins(), 190);
    EXPECT_EQ(saved::gems(), 3);
}

TEST_F(Shop, TakesNoPressWhileItDropsAndDropsOnlyOnce) {
    int touchesBehind = 0;
    scene()->addTouchListener({.began = [&](const Touch&) { return ++touchesBehind > 0; }});
    const Ptr<ShopScene> shop = add(ShopScene::createWithCoin());
    // Still dropping: the other tests press after 1.6 seconds.
    wait(1.35);
    tap(find("btn_close"));
    EXPECT_TRUE(shop->isRunning());
    EXPECT_EQ(touchesBehind, 0);

    // The pointer keeps the shop alive while it has no parent. Entering again must not start a
    // second drop, which would move the root away from its place.
    shop->removeFromParent(false);
    add(shop.get());
    wait(2);
    EXPECT_TRUE(isNear(shop->getUIRoot()->getPosition(), {0, 0}));
}

}  // namespace
