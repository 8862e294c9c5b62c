/*
 * Turns an event type and an index into a category, action, label and value, logs them and hands
 * them to Analytics. Entries, exits, restarts and skips take their names from the two tables,
 * while a finished level sends its number. A table's order is the order of the indices, so moving
 * a row would file reports under another name.
 */
#include "Classes/EventHelper.h"

#include <span>
#include <utility>

#include "Classes/platform_bridges/Analytics.h"
#include "engine/core/Log.h"

namespace {

struct Names {
    const char* category;
    const char* label;
};

// Reports are filed under these names, so they stay as they are, however ill they fit the levels.
constexpr Names LEVELS[] = {
    {"NoseSurgery", "NoseSurgery_v1.0"},   {"EyesSurgery", "EyesSurgery_v1.0"},
    {"PregnacyExam", "PregnacyExam_v1.0"}, {"Birth", "Birth_v1.0"},
    {"BabyFever", "BabyFever_v1.0"},       {"BabyGift", "BabyGift_v1.0"},
};
constexpr Names MINI_GAMES[] = {
    {"frog jump", "MG(frog jump)_v1.0"},
    {"card", "MG(card)_v1.0"},
    {"superman", "MG(superman)_v1.0"},
    {"sorting", "MG(sorting)_v1.0"},
    {"squirrel jump", "MMG(squirrel jump)_v1.0"},
};

void send(const char* category, const char* action, const char* label, long value) {
    engine::logDebug("category: %s action: %s label: %s value: %ld", category, action, label,
                     value);
    Analytics::getInstance()->sendEvent(category, action, label, value);
}

void sendNamed(std::span<const Names> table, int index, const char* action) {
    // The comparison is by value, although the index is signed and the size is not. With six
    // levels, 0 to 5 pass.
    if (index < 0 || std::cmp_greater_equal(index, table.size())) return;
    send(table[index].category, action, table[index].label, 0);
}

}  // namespace

void EventHelper::sendEvent(EventType type, int index) {
    using enum EventType;
    switch (type) {
        case LEVEL_ENTRY: return sendNamed(LEVELS, index, "entry");
        case MINIGAME_ENTRY: return sendNamed(MINI_GAMES, index, "entry");
        case LEVEL_EXIT: return sendNamed(LEVELS, index, "exit");
        case MINIGAME_EXIT: return sendNamed(MINI_GAMES, index, "exit");
        case MINIGAME_RESTART: return sendNamed(MINI_GAMES, index, "restart");
        case LEVEL_SKIP: return sendNamed(LEVELS, index, "skip");
        // Not checked against the table. The value counts from 1, so index 0 is sent as 1.
        case LEVEL_FINISH: return send("levelfinish", "levelfinish", "levelfinish", index + 1L);
    }
}
