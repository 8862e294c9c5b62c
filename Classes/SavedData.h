#pragma once

#include <string>

// The player's progress. Values are stored as base64 of their text, in the engine's settings or,
// with `useDataHelper`, in the XML settings file.

bool setEncInt(const std::string& key, int value, bool useDataHelper);
/// Answers the number as text; `saved::getInt` answers it as a number.
std::string getEncInt(const std::string& key, int fallback, bool useDataHelper);
/// An empty value stores nothing and answers false.
bool setEncString(const std::string& key, const std::string& value, bool useDataHelper = false);
std::string getEncString(const std::string& key, const std::string& fallback,
                         bool useDataHelper = false);
bool setEncIntDefault(const std::string& key, int value);
std::string getEncIntDefault(const std::string& key, int fallback);

namespace saved {

// Keys of numbers
inline constexpr char COINS[] = "30c6af11782509ee2fe20d47e669b5cc0a83f4fa";
inline constexpr char GEMS[] = "a6358d1520915d7875e2db12ca0c39ff0ef92923";
inline constexpr char UNLOCKED_LEVEL[] = "599e134cea1e509ffef2443bc8da492dcf2b4eb4";
std::string bestScoreKey(int gameIndex);

// Keys of markers. The items' keys, such as "l2_paste_3", belong to the scenes that offer them.
inline constexpr char FIRST_RUN[] = "da819b6d080fd477f3612acc91be440e748cecde";
inline constexpr char MAP_LEFT_FOR_LEVEL[] = "83218d08213a162e5a3cdef857c503f77db2aca3";
/// Level and scene count from 0.
std::string toolKey(int levelIndex, int sceneIndex, int toolType);

// What markers are set to, with `setEncString`
inline constexpr char MARK_DONE[] = "63bff62ad668c127";
inline constexpr char MARK_TOOL_UNLOCKED[] = "KELVOR";
inline constexpr char MARK_ITEM_UNLOCKED[] = "dW51c2Vk";

// Keys of plain values in `DataHelper`
inline constexpr char CAR_WAY_POINT[] = "053b58aa1499385e0b4c5e11164fe2b898672112";
inline constexpr char MUSIC_VOLUME[] = "WzKMOLUME";
inline constexpr char SOUND_VOLUME[] = "WzKSOLUME";

int getInt(const std::string& key, int fallback = 0);
/// Any text counts.
bool isMarked(const std::string& key);

int coins();
int gems();
/// A negative amount pays.
void addCoins(int amount);
void addGems(int amount);

}  // namespace saved
