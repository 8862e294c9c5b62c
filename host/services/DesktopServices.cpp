/*
 * Answers the game's platform bridges locally: advertisements fail, analytics become debug lines,
 * news does nothing, the network counts as absent, and the button for more games opens the privacy
 * page. The constructor enters pointers to these objects in the shared PlatformServices, and the
 * destructor resets it. The registry only borrows them, so a DesktopServices must live as long as
 * the game may use a bridge.
 */
#include "host/services/DesktopServices.h"

#include "Classes/PrivacyPage.h"
#include "Classes/platform_bridges/InterstitialAds.h"
#include "Classes/platform_bridges/PlatformServices.h"
#include "Classes/platform_bridges/RewardedAds.h"
#include "engine/core/Log.h"

using engine::logDebug;

namespace {

/// Fails at once, so that no cover waits for an advertisement that never comes.
class NoAds : public FullScreenAdService {
public:
    // One class serves both kinds of advertisement; the kind given here is the one that hears of
    // the failure.
    explicit NoAds(AdsKind& kind) : _kind(kind) {}

    bool show() override {
        // Reported from within show(), so the kind has dealt with the failure before the caller
        // gets its false.
        _kind.report(AdEvent::Failed, "the desktop shows no advertising");
        return false;
    }

private:
    AdsKind& _kind;
};

class LoggedAnalytics : public AnalyticsService {
public:
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   long value) override {
        logDebug("analytics: event %s, %s, %s, %ld", category.c_str(), action.c_str(),
                 label.c_str(), value);
    }
    void sendAction(const std::string& category, const std::string& action) override {
        logDebug("analytics: event %s, %s", category.c_str(), action.c_str());
    }
    void sendParameters(const std::string& name, const TextMap& parameters) override {
        std::string line = name;
        // A name "buy" with the parameter item = hat is logged as "event buy, item=hat".
        for (const auto& [key, value] : parameters) line += ", " + key + "=" + value;
        logDebug("analytics: event %s", line.c_str());
    }
    void sendScreenEvent(const std::string& name) override {
        logDebug("analytics: screen %s", name.c_str());
    }
    void endSession() override { logDebug("analytics: end of session"); }
};

class NoNews : public NewsService {
public:
    void doNewsBlast() override {}
};

/// Offline, the game offers its locked items for coins and not for videos.
class OfflineDevice : public SystemService {
public:
    bool checkNetworkAvailable() override { return false; }
};

/// There are no other games to promote, so the button shows the page for parents.
class ParentsPage : public MoreGamesService {
public:
    void show(int, const TextMap&) override { openPrivacyPage(); }
};

}  // namespace

struct DesktopServices::Services {
    // The kinds are held by reference, so both instances must exist by now and outlive these
    // services.
    NoAds interstitial{*InterstitialAds::getInstance()};
    NoAds rewarded{*RewardedAds::getInstance()};
    LoggedAnalytics analytics;
    NoNews news;
    OfflineDevice system;
    ParentsPage moreGames;
};

DesktopServices::DesktopServices() : _services(std::make_unique<Services>()) {
    auto& platform = PlatformServices::get();
    // The services sit on the heap behind _services, so these addresses hold until it is
    // destroyed.
    platform.interstitial = &_services->interstitial;
    platform.rewarded = &_services->rewarded;
    platform.analytics = &_services->analytics;
    platform.news = &_services->news;
    platform.system = &_services->system;
    platform.moreGames = &_services->moreGames;
}

// Defined here, where Services is a complete type, as unique_ptr needs for deleting it.
DesktopServices::~DesktopServices() {
    // The body runs before _services is destroyed, so the registry has dropped its pointers by the
    // time the objects go.
    PlatformServices::get() = PlatformServices();
}
