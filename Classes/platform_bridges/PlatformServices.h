#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/platform_bridges/AdsType.h"

// The far side of the bridges. A host overrides what it offers and registers its objects with
// `PlatformServices`; the bodies here are what the game gets while nothing is registered.

using TextMap = std::map<std::string, std::string>;

/// Tells a problem of the bridges to the log, under their tag.
void logBridgeError(const char* problem);

/// Reports to `BannerAds`.
class BannerService {
public:
    virtual ~BannerService() = default;
    virtual void show() {}
    virtual void remove() {}
    virtual void setLayout(LAYOUT_TYPE) {}
    virtual float getBannerWidth() { return 0; }
    virtual float getBannerHeight() { return 0; }
};

/// Reports to `InterstitialAds` or to `RewardedAds`.
class FullScreenAdService {
public:
    virtual ~FullScreenAdService() = default;
    /// Whether an advertisement is being shown.
    virtual bool show() { return false; }
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void sendEvent(const std::string& /*category*/, const std::string& /*action*/,
                           const std::string& /*label*/, long /*value*/) {}
    virtual void sendAction(const std::string& /*category*/, const std::string& /*action*/) {}
    virtual void sendParameters(const std::string& /*name*/, const TextMap& /*parameters*/) {}
    virtual void sendScreenEvent(const std::string& /*name*/) {}
    virtual void setDebugMode(bool) {}
    virtual bool getDebugMode() { return false; }
    virtual void endSession() {}
};

class NewsService {
public:
    virtual ~NewsService() = default;
    virtual void doNewsBlast();
};

class SystemService {
public:
    virtual ~SystemService() = default;
    virtual void popAlertDialog(const std::string& /*message*/) {}
    virtual void makeToast(const std::string& /*message*/) {}
    virtual void refreshDCIM(const std::string& /*path*/) {}
    /// How many files that folder of the assets holds.
    virtual int listAssetFiles(const std::string& /*folder*/) { return 0; }
    virtual std::string getSDCardPath() { return ""; }
    /// Without a service to ask, the network counts as available.
    virtual bool checkNetworkAvailable();
    virtual bool isTablet() { return false; }
    virtual float densityScale() { return 1; }
    virtual void rateUs() {}
    virtual void sendEmail(const std::string& /*subject*/, const std::string& /*body*/) {}
    virtual void sendEmailAndFilePic(const std::string& /*subject*/, const std::string& /*body*/,
                                     const std::string& /*picture*/) {}
    virtual void endSession() {}
    virtual bool hasRated() { return false; }
};

/// Reports to `MoreGames`.
class MoreGamesService {
public:
    virtual ~MoreGamesService() = default;
    virtual void init() {}
    virtual void refreshIcons() {}
    virtual void show(int kind, const TextMap& parameters);
    virtual std::vector<std::string> getIconsPath() { return {}; }
    virtual std::string getButtonImagePath() { return ""; }
    virtual std::string getDefaultAppIconPath() { return ""; }
    virtual std::string getFirstAppIconPath() { return ""; }
    virtual std::string getSmallButtonImagePath() { return ""; }
};

/// Reports to `RuntimePermission`.
class PermissionService {
public:
    virtual ~PermissionService() = default;
    virtual void requestRuntimePermissions(int /*requestCode*/, long /*permissions*/) {}
};

/// The registered service of one kind, which it doesn't own, or else the kind's own behaviour.
template <class Service>
class ServiceSlot {
public:
    /// Null withdraws the service.
    void operator=(Service* service) { _service = service; }
    Service* operator->() { return _service ? _service : &_absent; }

private:
    Service* _service = nullptr;
    Service _absent;
};

struct PlatformServices {
    static PlatformServices& get();

    ServiceSlot<BannerService> banner;
    ServiceSlot<FullScreenAdService> interstitial;
    ServiceSlot<FullScreenAdService> rewarded;
    ServiceSlot<AnalyticsService> analytics;
    ServiceSlot<NewsService> news;
    ServiceSlot<SystemService> system;
    ServiceSlot<MoreGamesService> moreGames;
    ServiceSlot<PermissionService> permission;
};
