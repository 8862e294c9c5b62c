/*
 * Sends permission requests to the platform's service and returns the answer through one callback,
 * which gets the request code to tell several requests apart.
 */
#include "Classes/platform_bridges/RuntimePermission.h"

#include "Classes/platform_bridges/CallIfSet.h"
#include "Classes/platform_bridges/PlatformServices.h"
#include "engine/core/Log.h"

RuntimePermission* RuntimePermission::getInstance() {
    static auto* instance = new RuntimePermission;
    return instance;
}

// Without a registered service nothing happens, and no result is reported.
void RuntimePermission::requestRuntimePermissions(int requestCode, long permissions) {
    PlatformServices::get().permission->requestRuntimePermissions(requestCode, permissions);
}

void RuntimePermission::reportResult(int requestCode, bool granted) {
    engine::logDebug("permission result");
    engine::logDebug("request code: %d", requestCode);
    engine::logDebug("granted: %d", granted);
    callIfSet(resultCallback, requestCode, granted);
}
