/*
 * Buys each coin offer, tries one that costs too much and leaves the shop by its other ways out,
 * checking the balances after each visit. Every visit starts at the coin button and ends in
 * expectBalances, which wants the shop closed and the saved numbers equal to those on screen. The
 * fixed figures need a save that starts without gems or coins.
 */
#include "Classes/SavedData.h"
#include "Classes/libs/qob_extends/WzPopups.h"
#include "Classes/scenes/ShopScene.h"
#include "engine/ui/Text.h"
#include "tools/playtest/core/Tour.h"
#include "tools/playtest/tours/Home.h"

namespace playtest {
namespace {

void expectBalances(Tour& tour, int gems, int coins) {
    tour.expect(!see<ShopScene>(), "the shop has closed");
    tour.expectEqual(saved::gems(), gems, "the gem balance");
    tour.expectEqual(saved::coins(), coins, "the coin balance");
    tour.expectEqual(readText(tour, "text_gem"), std::to_string(gems), "the gems shown");
    tour.expectEqual(readText(tour, "text_coin"), std::to_string(coins), "the coins shown");
}

/// The offer must cost and give what its button says.
void buy(Tour& tour, const std::string& offer) {
    tour.step("buy " + offer);
    tour.tapButton("coin_add");
    // The price and the yield are read off the button before the tap, because the purchase closes
    // the shop.
    Node* button = tour.waitFor(offer);
    const int gems = saved::gems() - std::stoi(button->findByName<Text>("gems")->getText());
    const int coins = saved::coins() + std::stoi(button->findByName<Text>("coins")->getText());
    tour.tapButton(offer);
    expectBalances(tour, gems, coins);
}

void tourTheShop(Tour& tour) {
    saved::addGems(339);
    startAtMap(tour);

    tour.step("look and leave");
    tour.tapButton("coin_add");
    tour.wait(0.4);
    tour.shot("dropping in");
    tour.wait(1.2);
    tour.shot("open");
    tour.tapButton("btn_close");
    expectBalances(tour, 339, 0);

    // The three offers cost 320 gems together, so 339 leaves 19, one too few for the cheapest
    // offer tried next.
    for (const char* offer : {"btn_200", "btn_100", "btn_20"}) buy(tour, offer);
    expectBalances(tour, 19, 2200);

    tour.step("one gem short");
    tour.tapButton("coin_add");
    tour.tapButton("btn_20");
    tour.expect(see<namespaceWz::WzPopups>() && see("text_1"), "the mini-games are offered");
    tour.shot("the offer");
    // Declining must close the shop too, with nothing spent.
    tour.tapButton("btn_no");
    expectBalances(tour, 19, 2200);

    tour.step("the way to more gems");
    tour.tapButton("coin_add");
    tour.tapButton("btn_free");
    lookIntoMiniGames(tour);
    expectBalances(tour, 19, 2200);
}

const Listed listed({.name = "shop",
                     .summary = "Each offer of the coin shop, a refusal, and its ways out",
                     .script = tourTheShop});

}  // namespace
}  // namespace playtest
