/*
 * Hands the game's requests to three service slots: news, more games and, for everything else, the
 * system service. Nothing is kept here; each call uses the service registered at that moment, or
 * the slot's fallback.
 */
#include "Classes/platform_bridges/QuorInternalLibManager.h"

#include "Classes/platform_bridges/PlatformServices.h"

namespace {

constexpr int MORE_GAMES_PAGE = 1;

ServiceSlot<SystemService>& device() {
    return PlatformServices::get().system;
}

}  // namespace

QuorInternalLibManager* QuorInternalLibManager::getInstance() {
    static QuorInternalLibManager instance;
    return &instance;
}

// Without a registered news service this does no more than log an error; `showMoreGames` behaves
// alike without its own service.
void QuorInternalLibManager::doNewsBlast() {
    PlatformServices::get().news->doNewsBlast();
}

void QuorInternalLibManager::showMoreGames() {
    PlatformServices::get().moreGames->show(MORE_GAMES_PAGE, {});
}

void QuorInternalLibManager::popAlertDialog(const std::string& message) {
    device()->popAlertDialog(message);
}

// True can also mean that there was no service to ask; an error is logged in that case.
bool QuorInternalLibManager::checkNetworkAvailable() {
    return device()->checkNetworkAvailable();
}

bool QuorInternalLibManager::isTablet() {
    return device()->isTablet();
}

void QuorInternalLibManager::rateUs() {
    device()->rateUs();
}

void QuorInternalLibManager::sendEmail(const std::string& subject, const std::string& body) {
    device()->sendEmail(subject, body);
}

void QuorInternalLibManager::sendEmailAndFilePic(const std::string& subject,
                                                 const std::string& body,
                                                 const std::string& picture) {
    device()->sendEmailAndFilePic(subject, body, picture);
}

// This goes to the system service, while `Analytics::endSession` goes to the analytics service;
// neither bridge calls the other.
void QuorInternalLibManager::endSession() {
    device()->endSession();
}

bool QuorInternalLibManager::hasRated() {
    return device()->hasRated();
}

void QuorInternalLibManager::makeToast(const std::string& message) {
    device()->makeToast(message);
}

std::string QuorInternalLibManager::getSDCardPath() {
    return device()->getSDCardPath();
}

float QuorInternalLibManager::densityScale() {
    return device()->densityScale();
}

void QuorInternalLibManager::refreshDCIM(const std::string& path) {
    device()->refreshDCIM(path);
}

int QuorInternalLibManager::listAssetFiles(const std::string& folder) {
    return device()->listAssetFiles(folder);
}
