/*
 * Passes each call on to the analytics service that is registered at that moment. A service that
 * registers late gets the events from then on; nothing is queued for it.
 */
#include "Classes/platform_bridges/Analytics.h"

#include "Classes/platform_bridges/PlatformServices.h"

Analytics* Analytics::getInstance() {
    static Analytics instance;
    return &instance;
}

// The three overloads go to service methods with different names, so a host that overrides one of
// them doesn't hide the others.
void Analytics::sendEvent(const std::string& category, const std::string& action,
                          const std::string& label, long value) {
    PlatformServices::get().analytics->sendEvent(category, action, label, value);
}

void Analytics::sendEvent(const std::string& category, const std::string& action) {
    PlatformServices::get().analytics->sendAction(category, action);
}

void Analytics::sendEvent(const std::string& name, const TextMap& parameters) {
    PlatformServices::get().analytics->sendParameters(name, parameters);
}

void Analytics::sendScreenEvent(const std::string& name) {
    PlatformServices::get().analytics->sendScreenEvent(name);
}

void Analytics::setDebugMode(bool debug) {
    PlatformServices::get().analytics->setDebugMode(debug);
}

bool Analytics::getDebugMode() {
    return PlatformServices::get().analytics->getDebugMode();
}

void Analytics::endSession() {
    PlatformServices::get().analytics->endSession();
}
