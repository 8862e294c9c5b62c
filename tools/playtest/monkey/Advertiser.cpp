/*
 * Draws lots before each step of the game to decide what the network and the two kinds of
 * advertisement do next.
 */
#include "tools/playtest/monkey/Advertiser.h"

#include "engine/core/Clock.h"

namespace playtest {

void Advertiser::act() {
    if (happens(0.1f)) changeMood();
    for (Kind& kind : _kinds) report(kind);
}

bool Advertiser::happens(float timesASecond) {
    // Turns a rate into a chance for one step: at 60 steps a second, 0.3 a second would be 0.005 a
    // step.
    return _dice.chance(timesASecond / engine::Clock::STEPS_PER_SECOND);
}

void Advertiser::changeMood() {
    using enum ScriptedAds::Script;
    _platform.online = _dice.chance(0.7f);
    for (Kind& kind : _kinds) {
        // Failure stands in the list twice and so comes up in two of five draws.
        kind.ads.script =
            _dice.pick<ScriptedAds::Script>({Fails, Fails, StaysSilent, Opens, PlaysThrough});
    }
}

void Advertiser::report(Kind& kind) {
    ScriptedAds& ads = kind.ads;
    const auto fail = [&] { ads.fail(_dice.chance(0.5f) ? "VIDEO_PLAYBACK_ERROR" : "NO_FILL"); };
    if (ads.isOpen()) {
        // Whatever opened has answered its requests; otherwise they could be answered again after
        // closing.
        kind.answered = ads.requests;
        if (happens(0.3f)) ads.click();
        if (happens(0.6f)) ads.reward(_dice.chance(0.3f));
        if (happens(0.2f)) fail();
        if (happens(0.6f)) ads.close();
    } else if (kind.answered < ads.requests && happens(0.3f)) {
        kind.answered = ads.requests;
        _dice.chance(0.5f) ? ads.open() : fail();
    } else {
        if (happens(0.05f)) ads.load();
        if (happens(0.02f)) fail();
        if (happens(0.01f)) ads.reward();
    }
}

}  // namespace playtest
