/*
 * A front without state for the platform's services, reached through one shared object.
 */
#pragma once

#include <string>

/// The game's way to the news notice, the more-games page and the device's services.
class QuorInternalLibManager {
public:
    // The shared object is of this very class, so overrides in a subclass don't take effect
    // through it.
    static QuorInternalLibManager* getInstance();
    virtual ~QuorInternalLibManager() = default;

    void doNewsBlast();
    void showMoreGames();

    virtual void popAlertDialog(const std::string& message);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    virtual void rateUs();
    virtual void sendEmail(const std::string& subject, const std::string& body);
    virtual void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                     const std::string& picture);
    virtual void endSession();
    // False as well while no service is registered.
    virtual bool hasRated();

    void makeToast(const std::string& message);
    std::string getSDCardPath();
    float densityScale();
    void refreshDCIM(const std::string& path);
    // 0 without a service, just as for an empty folder.
    int listAssetFiles(const std::string& folder);
};
