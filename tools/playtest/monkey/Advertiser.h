#pragma once

#include "tools/playtest/monkey/Dice.h"
#include "tools/playtest/scripted/ScriptedPlatform.h"

namespace playtest {

/// An advertising side that does all it can: it comes and goes with the network, answers at once,
/// late or never, breaks down in the middle, and reports what nobody asked about. Its one courtesy
/// is that what has opened closes in the end.
class Advertiser {
public:
    Advertiser(ScriptedPlatform& platform, Dice& dice)
        : _platform(platform), _dice(dice), _kinds{{platform.interstitial}, {platform.video}} {}

    /// Between two steps of the game.
    void act();

private:
    struct Kind {
        ScriptedAds& ads;
        int answered = 0;
    };

    bool happens(float timesASecond);
    void changeMood();
    void report(Kind& kind);

    ScriptedPlatform& _platform;
    Dice& _dice;
    Kind _kinds[2];
};

}  // namespace playtest
