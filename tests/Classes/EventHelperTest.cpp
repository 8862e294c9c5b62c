/*
 * Sends events by type and index and compares the text that reaches the test platform, in order.
 * Indexes and types without a name must leave no trace in the events or the debug lines.
 */
#include "Classes/EventHelper.h"

#include <gmock/gmock.h>

#include "tests/support/GameTest.h"

namespace {

using AnalyticsEvents = GameTest;
using enum EventType;

// The index picks the name from the table of its type, counting from 0, and the parts are joined
// as category, action, label and value. A level finish differs: it carries its number counted from
// 1, so index 8 ends in 9.
TEST_F(AnalyticsEvents, EachTypeTakesItsNamesFromItsTable) {
    EventHelper::sendEvent(LEVEL_ENTRY, 2);
    EventHelper::sendEvent(LEVEL_EXIT, 5);
    EventHelper::sendEvent(LEVEL_SKIP, 0);
    EventHelper::sendEvent(MINIGAME_ENTRY, 4);
    EventHelper::sendEvent(MINIGAME_EXIT, 0);
    EventHelper::sendEvent(MINIGAME_RESTART, 2);
    EventHelper::sendEvent(LEVEL_FINISH, 8);
    EXPECT_THAT(
        platform.events,
        testing::ElementsAre(
            "PregnacyExam/entry/PregnacyExam_v1.0/0", "BabyGift/exit/BabyGift_v1.0/0",
            "NoseSurgery/skip/NoseSurgery_v1.0/0", "squirrel jump/entry/MMG(squirrel jump)_v1.0/0",
            "frog jump/exit/MG(frog jump)_v1.0/0", "superman/restart/MG(superman)_v1.0/0",
            "levelfinish/levelfinish/levelfinish/9"));
    EXPECT_THAT(
        debugLines,
        testing::Contains("category: NoseSurgery action: skip label: NoseSurgery_v1.0 value: 0"));
}

TEST_F(AnalyticsEvents, WhatHasNoNameIsNeitherSentNorLogged) {
    // Drops earlier output, so the last check speaks of these calls alone.
    debugLines.clear();
    // Just past the last level, whose index is 5; the calls after it try a negative index, the end
    // of the mini-games and an unknown type.
    EventHelper::sendEvent(LEVEL_ENTRY, 6);
    EventHelper::sendEvent(LEVEL_SKIP, -1);
    EventHelper::sendEvent(MINIGAME_EXIT, 5);
    EventHelper::sendEvent(EventType{7}, 0);
    EXPECT_THAT(platform.events, testing::IsEmpty());
    EXPECT_THAT(debugLines, testing::IsEmpty());
}

}  // namespace
