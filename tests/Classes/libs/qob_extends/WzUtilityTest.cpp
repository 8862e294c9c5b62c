/*
 * Checks the helpers for random numbers, dates, file lists, arithmetic and Base64, and a pool that
 * reuses nodes. The random ones are judged by many draws, the others by exact results. Helpers
 * that fail leave a message, which a test has to collect with takeErrors().
 */
#include "Classes/libs/qob_extends/WzUtility.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "Classes/libs/qob_extends/Base64.h"
#include "Classes/libs/qob_extends/RecyclableNode.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"

using namespace namespaceWz;
using testing::ElementsAre;

namespace {

using Utilities = GameTest;

TEST_F(Utilities, RandomNumbersFillTheirRanges) {
    // With this many draws, missing one of three equally likely values is practically impossible.
    // The shares below vary by less than 0.01 in a typical run, so a tolerance of 0.03 seldom
    // fails by chance.
    constexpr int DRAWS = 4000;
    std::set<int> fromZero, between, wholeParts;
    std::set<std::vector<int>> orders;
    double hits = 0, withinOneDeviation = 0;
    for (int i = 0; i < DRAWS; ++i) {
        fromZero.insert(WzUtility::getRandNum(2));
        between.insert(WzUtility::getRandNum(-1, 1));
        // The cast cuts off the fraction, so numbers from 5 up to just below 7 give 5 and 6.
        wholeParts.insert(static_cast<int>(WzUtility::getRandNum(5.0, 7.0)));
        hits += WzUtility::getBernoulliDistribution(0.2);
        // About 68% of a normal distribution lies within one deviation of its mean, here between 7
        // and 13.
        withinOneDeviation += std::abs(WzUtility::getNormalDistribution(10, 3) - 10) < 3;
        std::vector order{1, 2, 3};
        WzUtility::shuffleArray(order);
        orders.insert(order);
    }
    EXPECT_THAT(fromZero, ElementsAre(0, 1, 2));
    EXPECT_THAT(between, ElementsAre(-1, 0, 1));
    EXPECT_THAT(wholeParts, ElementsAre(5, 6));
    EXPECT_NEAR(hits / DRAWS, 0.2, 0.03);
    EXPECT_NEAR(withinOneDeviation / DRAWS, 0.68, 0.03);
    // Three elements have 3! = 6 orders, and each must turn up.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Utilities, DatesAreLocalAndComeFromTheGamesClock) {
    // Months count from 0 and years from 1900, so this is March 5th, 2024. mktime() reads it as
    // local time, which makes the result the same in every time zone.
    std::tm noon{.tm_hour = 12, .tm_mday = 5, .tm_mon = 2, .tm_year = 2024 - 1900};
    Clock::setCalendar(std::mktime(&noon));
    EXPECT_EQ(WzUtility::getYMD(WzUtility::getCurrentTimeSeconds()), "03/05/2024");
    // From 7199 to 0 is -1.9997 hours, cut towards zero.
    EXPECT_EQ(WzUtility::getHoursByTimeInterval(7199, 0), -1);
}

TEST_F(Utilities, ListsTheRegularFilesWithAnExtension) {
    const std::string folder = Files::getWritablePath();
    // Only the first name ends in ".jpg" exactly; the others have a further ending, no dot or
    // capitals.
    for (const char* name : {"1_Smoothie.jpg", "a.jpg.tmp", "bjpg", "c.JPG"}) {
        Files::writeAtomically(folder + name, "x");
    }
    std::filesystem::create_directory(folder + "folder.jpg");
    // Must survive, because getFiles() appends to the list.
    std::vector<std::string> names{"earlier"};
    WzUtility::getFiles(folder, ".jpg", names);
    WzUtility::getFiles(folder + "none", ".jpg", names);
    EXPECT_THAT(names, ElementsAre("earlier", "1_Smoothie.jpg"));
    EXPECT_THAT(takeErrors(), ElementsAre("Can't open " + folder + "none"));
}

TEST_F(Utilities, SmallArithmetic) {
    // The parabola starts at the origin and peaks at (4, 8): 8 - 8 * (2 - 4)² / 4² = 6. A peak at
    // x = 0 would divide by zero, so it gives 0 and an error.
    EXPECT_FLOAT_EQ(WzUtility::getParabolaPoint({4, 8}, 2), 6);
    EXPECT_EQ(WzUtility::getParabolaPoint({0, 8}, 2), 0);
    EXPECT_THAT(takeErrors(), ElementsAre("error vertex"));
    // In C++ -3 % 2 is -1, so a comparison with 1 would miss negative odd numbers.
    EXPECT_TRUE(WzUtility::isOddNumber(-3));
    EXPECT_TRUE(WzUtility::parseBoolean("False"));
    EXPECT_FALSE(WzUtility::parseBoolean("FALSE"));
}

TEST_F(Utilities, Base64) {
    // The last pair gives its length because it contains a zero byte. Its first three bytes split
    // into 62, 63, 62, 63, the two symbols that aren't letters or digits.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\xbf\0", 4}, "+/+/AA=="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(base64_encode(bytes.data(), bytes.size()), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // Decoding stops at the first character outside the alphabet. A single leftover character
    // holds only 6 bits and gives no byte, while missing padding does no harm.
    EXPECT_EQ(base64_decode("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(base64_decode("Zm9vY"), "foo");
    EXPECT_EQ(base64_decode("Zm8"), "fo");
}

TEST_F(Utilities, APoolKeepsItsNodesAndHandsOutTheOldest) {
    RecyclableNode<Node*> pool;
    // Weak pointers don't keep the nodes alive, so after the step only the pool can have done it.
    const Weak<Node> first = Node::create(), second = Node::create();
    pool.push(first);
    pool.push(second);
    step();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(pool.get(), first);
    pool.pop();
    EXPECT_FALSE(first);
    EXPECT_EQ(pool.get(), second);
    pool.clear();
    // On an empty pool this does nothing.
    pool.pop();
    EXPECT_FALSE(second);
    EXPECT_EQ(pool.get(), nullptr);
}

}  // namespace
