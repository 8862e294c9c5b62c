/*
 * Stores balances, markers and scores and reads them back through the saved-data functions, in
 * several tests after a restart. Some checks look at the raw setting or choose the store
 * explicitly, to see where and how a value is kept.
 */
#include "Classes/SavedData.h"

#include "engine/storage/Settings.h"
#include "tests/support/GameTest.h"

namespace {

using SavedProgress = GameTest;

TEST_F(SavedProgress, BalancesAndMarkersAreEncodedAndSurviveARestart) {
    EXPECT_EQ(getEncIntDefault(saved::COINS, 9), "9");
    EXPECT_FALSE(saved::isMarked("L237T"));
    saved::addGems(40);
    saved::addCoins(150);
    // A balance may go below zero: 150 less 155 leaves -5.
    saved::addCoins(-155);
    EXPECT_TRUE(setEncString(saved::toolKey(1, 2, 7), saved::MARK_TOOL_UNLOCKED));
    // An empty text is refused, so the marker set just before under this same key remains.
    EXPECT_FALSE(setEncString("L237T", ""));

    restart();
    EXPECT_EQ(Settings::get().getString(saved::GEMS), "NDA=");
    EXPECT_EQ(saved::gems(), 40);
    EXPECT_EQ(getEncIntDefault(saved::COINS, 0), "-5");
    EXPECT_EQ(getEncString("L237T", "x"), "KELVOR");
    EXPECT_TRUE(saved::isMarked("L237T"));
}

TEST_F(SavedProgress, BestScoresStayApartThoughTheirKeysEndInControlBytes) {
    // The length is given because the key ends in a zero byte, at which a plain literal would be
    // cut off.
    EXPECT_EQ(saved::bestScoreKey(0), std::string("acc8ac9f126\0", 12));
    // All scores are written before the first is read, so keys that fell together would show the
    // later score.
    for (int game = 0; game < 5; ++game) setEncIntDefault(saved::bestScoreKey(game), 100 + game);
    restart();
    for (int game = 0; game < 5; ++game) {
        EXPECT_EQ(saved::getInt(saved::bestScoreKey(game)), 100 + game);
    }
}

TEST_F(SavedProgress, TheTwoStoresDoNotSeeEachOther) {
    // The last argument chooses the store; a value asked for in the other one gives the fallback.
    setEncInt("a", 1, true);
    setEncInt("b", 2, false);
    EXPECT_EQ(getEncInt("a", 0, true), "1");
    EXPECT_EQ(getEncInt("a", 0, false), "0");
    EXPECT_EQ(getEncInt("b", 0, true), "0");
}

TEST_F(SavedProgress, ADamagedBalanceReadsAsZero) {
    Settings::get().setString(saved::COINS, "?not base64");
    EXPECT_EQ(saved::coins(), 0);
}

}  // namespace
