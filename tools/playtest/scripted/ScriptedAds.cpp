/*
 * Turns a chosen script into the reports that an advertising service would make, sent to the
 * `AdsKind` of its type. `show` either fails at once or arms timers, which call the same `open`,
 * `reward` and `close` that a test may call by hand. `_open` pairs the reports: opening twice or
 * closing twice in a row reports once.
 */
#include "tools/playtest/scripted/ScriptedAds.h"

#include "Classes/platform_bridges/InterstitialAds.h"
#include "Classes/platform_bridges/RewardedAds.h"
#include "engine/actions/Schedule.h"

struct ScriptedAds::Timers : engine::Ref {
    engine::Schedule schedule{*this};
};

ScriptedAds::ScriptedAds(ADS_TYPE type) : _type(type), _timers(engine::makeRef<Timers>()) {}

ScriptedAds::~ScriptedAds() {
    // The game counts what is open, for as long as the process lasts.
    if (_open) close();
    _timers->schedule.cancelTimers();
}

AdsKind& ScriptedAds::kind() const {
    if (_type == ADS_TYPE::REWARDED) return *RewardedAds::getInstance();
    return *InterstitialAds::getInstance();
}

bool ScriptedAds::show() {
    ++requests;
    if (script == Script::Fails) {
        fail();
        return false;
    }
    // Put off even with a delay of 0, so that `show` has answered before the game hears of the
    // opening.
    if (script != Script::StaysSilent) _timers->schedule.once("open", 0, [this](float) { open(); });
    if (script == Script::PlaysThrough) {
        _timers->schedule.once("end", LENGTH, [this](float) {
            reward();
            close();
        });
    }
    return true;
}

void ScriptedAds::load() {
    kind().report(AdEvent::Loaded);
}

void ScriptedAds::fail(const std::string& reason) {
    kind().report(AdEvent::Failed, reason);
}

void ScriptedAds::click() {
    kind().report(AdEvent::Clicked);
}

void ScriptedAds::open() {
    if (!std::exchange(_open, true)) kind().report(AdEvent::Expanded);
}

void ScriptedAds::reward(bool skipped) {
    if (_type == ADS_TYPE::REWARDED) RewardedAds::getInstance()->reportReward("item", 1, skipped);
}

void ScriptedAds::close() {
    // Drops the timers as well, or closing by hand before `LENGTH` would let the reward arrive
    // afterwards.
    _timers->schedule.cancelTimers();
    if (std::exchange(_open, false)) kind().report(AdEvent::Collapsed);
}
