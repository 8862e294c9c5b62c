/*
 * Stores progress as base64 text and reads it back. Numbers become decimal text first, so they
 * take the same path as strings, through setEncString and getEncString. A value has to be read
 * with the same `useDataHelper` as it was written with, since the flag picks one of two separate
 * stores.
 */
#include "Classes/SavedData.h"

#include "Classes/DataHelper.h"
#include "Classes/libs/qob_extends/Base64.h"
#include "engine/core/Format.h"
#include "engine/core/Value.h"
#include "engine/storage/Settings.h"

using engine::format;
using engine::Settings;

bool setEncInt(const std::string& key, int value, bool useDataHelper) {
    return setEncString(key, format("%d", value), useDataHelper);
}

std::string getEncInt(const std::string& key, int fallback, bool useDataHelper) {
    return getEncString(key, format("%d", fallback), useDataHelper);
}

bool setEncString(const std::string& key, const std::string& value, bool useDataHelper) {
    // Empty text is refused because getEncString takes an empty entry for a missing one.
    if (key.empty() || value.empty()) return false;
    const std::string encoded = namespaceWz::base64_encode(value.data(), value.size());
    if (useDataHelper) DataHelper::getInstance()->setString(key, encoded);
    else Settings::get().setString(key, encoded);
    return true;
}

std::string getEncString(const std::string& key, const std::string& fallback, bool useDataHelper) {
    const std::string encoded = useDataHelper ? DataHelper::getInstance()->getString(key, "")
                                              : Settings::get().getString(key);
    // The fallback is answered as it is, so it must be plain text, not base64.
    return encoded.empty() ? fallback : namespaceWz::base64_decode(encoded);
}

bool setEncIntDefault(const std::string& key, int value) {
    return setEncInt(key, value, false);
}

std::string getEncIntDefault(const std::string& key, int fallback) {
    return getEncInt(key, fallback, false);
}

namespace saved {

std::string bestScoreKey(int gameIndex) {
    // The index is a raw byte, not a digit. Saved games rely on it, and the settings can hold it.
    return format("acc8ac9f126%c", gameIndex);
}

std::string toolKey(int levelIndex, int sceneIndex, int toolType) {
    // Level 1, scene 0 and tool type 3 give "L213T".
    return format("L%d%d%dT", levelIndex + 1, sceneIndex + 1, toolType);
}

int getInt(const std::string& key, int fallback) {
    // The text is turned back into a number here: a stored "25" answers 25.
    return engine::Value(getEncIntDefault(key, fallback)).asInt();
}

bool isMarked(const std::string& key) {
    return !getEncString(key, "").empty();
}

int coins() {
    return getInt(COINS);
}

int gems() {
    return getInt(GEMS);
}

void addCoins(int amount) {
    // With 50 coins saved, an amount of -20 stores 30. The sum is not clamped at 0.
    setEncIntDefault(COINS, coins() + amount);
}

void addGems(int amount) {
    setEncIntDefault(GEMS, gems() + amount);
}

}  // namespace saved
