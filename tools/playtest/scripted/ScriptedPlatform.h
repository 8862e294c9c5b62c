#pragma once

#include <string>
#include <vector>

#include "Classes/platform_bridges/PlatformServices.h"
#include "tools/playtest/scripted/ScriptedAds.h"

/// The far side of the bridges for tests and tours, registered for as long as this object lives. It
/// records what the game asks for. Until it is told otherwise it behaves as the desktop does:
/// offline, and every advertisement fails at once.
///
///     platform.online = true;
///     platform.video.script = ScriptedAds::Script::PlaysThrough;
class ScriptedPlatform : BannerService,
                         AnalyticsService,
                         NewsService,
                         SystemService,
                         MoreGamesService {
public:
    ScriptedPlatform();
    /// Also clears the game's advertising callbacks.
    ~ScriptedPlatform() override;

    ScriptedAds interstitial{ADS_TYPE::INTERSTITIAL};
    ScriptedAds video{ADS_TYPE::REWARDED};
    bool online = false;

    bool bannerShown = false;
    /// Each as "category/action/label/value".
    std::vector<std::string> events;
    std::vector<std::string> screens;
    bool sessionEnded = false;
    int newsBlasts = 0;
    int moreGamesPages = 0;

private:
    void show() override { bannerShown = true; }
    void remove() override { bannerShown = false; }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   long value) override;
    void sendScreenEvent(const std::string& name) override { screens.push_back(name); }
    void endSession() override { sessionEnded = true; }
    void doNewsBlast() override { ++newsBlasts; }
    bool checkNetworkAvailable() override { return online; }
    void show(int, const TextMap&) override { ++moreGamesPages; }
};
