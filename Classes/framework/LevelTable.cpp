// CustomLevelLayer: what each tool pays and costs.

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/platform_bridges/QuorCSVParse.h"

namespace {

constexpr char TABLE_FILE[] = "Levels/Level_info.csv";

enum class Half { Coins, Gems };

// The first half of a row holds the coins, the second half the gems. With six values the middle is
// 3, so the gems of tool 1 are in column 4, while the coins of tool 3 answer 0 instead of reading
// the first gem value.
Value lookUp(int sceneIndex, Half half, int toolIndex) {
    const auto row = CustomLevelLayer::LEVEL_INFO.find(CustomLevelLayer::getRowKey(sceneIndex));
    // A negative index has to be refused here, since with gems it would reach back into the coins.
    if (row == CustomLevelLayer::LEVEL_INFO.end() || toolIndex < 0) return 0;
    const ValueVector& values = row->second.asVector();
    const size_t middle = values.size() / 2;
    const size_t column = (half == Half::Gems ? middle : 0) + toolIndex;
    const size_t end = half == Half::Gems ? values.size() : middle;
    return column < end ? values[column] : Value(0);
}

}  // namespace

std::unordered_map<std::string, Value> CustomLevelLayer::LEVEL_INFO;

// Row 0 is skipped, and column 0 gives the key. The first row with a key wins, because emplace
// leaves an existing entry as it is.
void CustomLevelLayer::readLevelTable() {
    const auto* table = QuorCSVParse::create(TABLE_FILE);
    if (!table) return;
    for (unsigned row = 1; row < table->getRows(); ++row) {
        ValueVector values;
        for (int column = 1; column < table->getCols(); ++column) {
            values.emplace_back(table->getData(row, column));
        }
        LEVEL_INFO.emplace(table->getData(row, 0), std::move(values));
    }
}

// Both indices count from 0 and the key from 1: level 0 with scene 2 gives "level1_3".
std::string CustomLevelLayer::getRowKey(int sceneIndex) {
    return format("level%d_%d", getCurrentLevelIndex() + 1, sceneIndex + 1);
}

Value CustomLevelLayer::getCoinOfToolNum(int sceneIndex, int toolIndex) {
    return lookUp(sceneIndex, Half::Coins, toolIndex);
}

Value CustomLevelLayer::getGemOfToolNum(int sceneIndex, int toolIndex) {
    return lookUp(sceneIndex, Half::Gems, toolIndex);
}

// Answers the place of the last paying tool, not how many pay: coins of 5, 0, 3, 0 give 3.
int CustomLevelLayer::countPaidTools(const std::string& rowKey) {
    const auto row = LEVEL_INFO.find(rowKey);
    if (row == LEVEL_INFO.end()) return 0;
    const ValueVector& values = row->second.asVector();
    int count = 0;
    for (size_t tool = 0; tool < values.size() / 2; ++tool) {
        if (values[tool].asInt() > 0) count = static_cast<int>(tool) + 1;
    }
    return count;
}
