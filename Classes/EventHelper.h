#pragma once

enum class EventType {
    LEVEL_ENTRY,
    MINIGAME_ENTRY,
    LEVEL_EXIT,
    MINIGAME_EXIT,
    MINIGAME_RESTART,
    LEVEL_SKIP,
    LEVEL_FINISH,
};

/// Turns what happened in a level or a mini-game into an analytics event.
class EventHelper {
public:
    /// `index` is the level's or the mini-game's. One that has no name sends nothing.
    static void sendEvent(EventType type, int index);
};
