/*
 * Plays a rewarded-video offer against scripted ads and checks whether the item is won and whether
 * the scene takes touches again. `watch` starts a new level, sets how the video and the
 * interstitial behave, and asks for the item. The tests then report rewards, failures and closings
 * themselves, let time pass, and look at the won items and the widgets on show.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "tests/Classes/framework/LevelFixture.h"

namespace {

using enum ScriptedAds::Script;

constexpr int ITEM = 3;
constexpr char PLAYBACK_ERROR[] = "VIDEO_PLAYBACK_ERROR";

class RewardedVideoFlowTest : public LevelFixture {
protected:
    // The scripts have to be set before the request, which acts on them. `platform.online` is left
    // to the test, which sets it beforehand.
    void watch(ScriptedAds::Script video, ScriptedAds::Script interstitial) {
        start();
        platform.video.script = video;
        platform.interstitial.script = interstitial;
        level->watchAdsToUnlcok(ADS_TYPE::REWARDED, ITEM);
        step(2);
    }
    // `tapButton` taps the place even if something covers the button, so a way out is recorded
    // only when the tap gets through. The list is emptied first, so an earlier entry cannot count.
    bool takesTouches() {
        level->waysOut.clear();
        tapButton("gem_add");
        return !level->waysOut.empty();
    }
};

}  // namespace

TEST_F(RewardedVideoFlowTest, EachEndingUnlocksOrNotAndGivesTheSceneBack) {
    enum Result { Unlocked, Nothing, Message };
    struct Case {
        const char* name;
        ScriptedAds::Script video, interstitial;
        std::function<void()> then;
        Result result;
    };
    ScriptedAds& video = platform.video;
    ScriptedAds& interstitial = platform.interstitial;
    const auto closeLate = [](ScriptedAds& ads) {
        wait(30);
        ads.close();
    };
    const auto failInPlayback = [&] { video.fail(PLAYBACK_ERROR); };
    // clang-format off
    const Case cases[] = {
        {"watched", PlaysThrough, Fails, [] {}, Unlocked},
        {"a long video", Opens, Fails, [&] { wait(30); video.reward(); video.close(); }, Unlocked},
        {"rewarded after it closed", Opens, Fails, [&] { video.close(); video.reward(); }, Unlocked},
        {"closed early", Opens, Fails, [&] { closeLate(video); }, Nothing},
        {"reward withheld", Opens, Fails, [&] { video.reward(true); video.close(); }, Nothing},
        {"an interstitial instead", Fails, PlaysThrough, [] {}, Unlocked},
        {"an interstitial beyond the time-out", Fails, Opens, [&] { closeLate(interstitial); }, Nothing},
        {"neither", Fails, Fails, [] {}, Message},
        {"playback error, then an interstitial", StaysSilent, PlaysThrough, failInPlayback, Unlocked},
        {"playback error, and no interstitial", StaysSilent, Fails, failInPlayback, Message},
    };
    // clang-format on
    platform.online = true;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        watch(each.video, each.interstitial);
        each.then();
        wait(1.5);
        // The round brackets make one copy of `ITEM` or none; braces would make a list of the two
        // numbers.
        EXPECT_EQ(level->wonItems, std::vector<int>(each.result == Unlocked ? 1 : 0, ITEM));
        ASSERT_EQ(shown("btn_ok") != nullptr, each.result == Message);
        // The message is tapped away first, so that the tap in `takesTouches` can reach the scene.
        if (each.result == Message) tapButton("btn_ok");
        EXPECT_TRUE(takesTouches());
    }
}

TEST_F(RewardedVideoFlowTest, OfflineItOnlySaysSorry) {
    watch(PlaysThrough, PlaysThrough);
    EXPECT_EQ(platform.video.requests, 0);
    EXPECT_EQ(textOf("text"), "sorry!\n\n There is internet connect problem. Please try it later!");
}

TEST_F(RewardedVideoFlowTest, WithoutASignOfTheVideoTheCoverStaysForFiveSeconds) {
    platform.online = true;
    watch(StaysSilent, PlaysThrough);
    // The interstitial would play through and win the item, so the empty list at the end also
    // shows that this failure, unlike the playback error, did not lead to one.
    platform.video.fail("NO_FILL");
    wait(4.8);
    EXPECT_FALSE(takesTouches());
    // Brings the wait to 5.1 seconds, just past the limit; the reward below then comes too late.
    wait(0.3);
    EXPECT_TRUE(takesTouches());

    platform.video.reward();
    wait(1);
    EXPECT_THAT(level->wonItems, testing::IsEmpty());
}

TEST_F(RewardedVideoFlowTest, ReportsAfterTheSceneHasGoneReachNoOne) {
    platform.online = true;
    watch(Opens, Fails);
    const Weak<PracticeScene> old = level;
    start();
    // The old scene must really be gone here, or the reports below would not test what happens
    // without it.
    ASSERT_FALSE(old);
    platform.video.fail(PLAYBACK_ERROR);
    platform.video.reward();
    platform.video.close();
    wait(1);
    EXPECT_THAT(level->wonItems, testing::IsEmpty());
    EXPECT_EQ(platform.interstitial.requests, 0);
}
